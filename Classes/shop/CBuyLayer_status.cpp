// The purchase-status panel: its pictures, its menu and the pieces each state shows.
#include "CSwallowTouchLayer.h"
#include "engine/actions/action.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/ui/menu.h"
#include "shop/CBuyLayer.h"
#include "shop/ShopFrames.h"

using namespace engine;

namespace {
constexpr int kPanelZ = 10;
constexpr float kFrameWidth = 512;

// What each state does to a piece: hide it, show it, or leave it as it is.
enum Look { kHide = 0, kShow = 1, kKeep = 2 };
// One row for each piece that changes with the state. The names must match those BuyLayer() gives
// to the pictures, the menu and its buttons, because showStatus() finds them by name.
struct Piece {
    const char* name;
    Look ready, wait, success;
};
constexpr Piece kPieces[] = {
    {"animal", kShow, kShow, kHide}, {"cheerAnimal", kHide, kHide, kShow},
    {"buytip", kShow, kHide, kHide}, {"processing", kHide, kShow, kHide},
    {"finish", kHide, kHide, kShow}, {"circle", kHide, kShow, kHide},
    {"choose", kHide, kHide, kShow}, {"ready", kShow, kHide, kHide},
    {"menu", kShow, kKeep, kKeep},   {"back", kKeep, kShow, kShow},
    {"uibuy", kKeep, kHide, kHide},  {"huifu", kKeep, kHide, kHide},
};
}  // namespace

// Builds the pieces of all states at once. The pictures start out visible, so one of the setStatus
// methods has to follow to pick a state.
void CBuyLayer::BuyLayer(Node* node) {
    if (!node) return;
    CSwallowTouchLayer* panel = CSwallowTouchLayer::create(150);
    if (!panel) return;
    node->addChild(panel, kPanelZ);
    m_pStatusPanel = panel;

    struct Picture {
        const char* file;
        const char* name;
        Vec2 at;
    };
    // Pieces that stand in for one another share a place, such as animal and cheerAnimal at (320,
    // 680); no state in kPieces shows both. The frame has no name, so no state touches it.
    const Picture pictures[] = {
        {"Images/guider/wait.png", "animal", Vec2(320, 680)},
        {"Images/guider/cheer.png", "cheerAnimal", Vec2(320, 680)},
        {"Images/guider/frame.png", "", Vec2(320, 480)},
        {"Images/guider/buytip.png", "buytip", Vec2(320, 520)},
        {"Images/guider/processing.png", "processing", Vec2(300, 520)},
        {"Images/guider/successful.png", "finish", Vec2(320, 520)},
        {"Images/guider/waitcircle.png", "circle", Vec2(470, 520)},
        {"Images/guider/choose.png", "choose", Vec2(320, 432)},
        {"Images/guider/Already.png", "ready", Vec2(320, 300)},
    };
    for (const Picture& picture : pictures) {
        Sprite* sprite = Sprite::create(picture.file);
        // A picture that fails to load is replaced by an empty sprite, so its name still exists in
        // the panel and the build goes on.
        if (!sprite) sprite = Sprite::create();
        sprite->setPosition(picture.at);
        panel->addChild(sprite, 1, picture.name);
        if (sprite->getContentSize().width > 0 && !*picture.name)
            sprite->setScaleX(kFrameWidth / sprite->getContentSize().width);
    }
    if (Node* circle = panel->getChildByName("circle"))
        circle->runAction(RepeatForever::create(RotateBy::create(1, 360)));

    auto onTap = [this](Ref* sender) { onBtnBackClick(sender); };
    MenuItemImage* buy = MenuItemImage::create("Images/guider/buy.png", "Images/guider/buy.png", onTap);
    buy->setName("uibuy");
    buy->setTag(kTagStatusBuy);
    buy->setPosition(320, 432);
    MenuItemImage* restore =
        MenuItemImage::create("Images/guider/restore.png", "Images/guider/restore.png", onTap);
    restore->setName("huifu");
    restore->setTag(kTagStatusRestore);
    // Hidden from the start, and no state in kPieces shows it: ready keeps it as it is, the others
    // hide it.
    restore->setVisible(false);
    MenuItemSprite* back = shopFrameItem("btn_home_1.png", "btn_home_2.png", onTap);
    back->setName("back");
    back->setTag(kTagBack);
    const Vec2 o = visibleOrigin();
    back->setPosition(o.x + 50, 910 - o.y);
    Menu* menu = Menu::create(buy, restore, back);
    menu->setPosition(0, 0);
    panel->addChild(menu, 2, "menu");
}

void CBuyLayer::setStatusReady() {
    showStatus(0);
}

void CBuyLayer::setStatusWait() {
    showStatus(1);
}

void CBuyLayer::setStatusSuccess() {
    showStatus(2);
}

// Applies one column of kPieces: 0 is ready, 1 is wait, any other value is success. Without a
// panel it does nothing.
void CBuyLayer::showStatus(int column) {
    if (!m_pStatusPanel) return;
    Node* menu = m_pStatusPanel->getChildByName("menu");
    for (const Piece& piece : kPieces) {
        const Look look = column == 0 ? piece.ready : column == 1 ? piece.wait : piece.success;
        Node* node = m_pStatusPanel->getChildByName(piece.name);
        // The buttons are children of the menu, not of the panel, so a name not found in the panel
        // is looked up there.
        if (!node && menu) node = menu->getChildByName(piece.name);
        // A piece marked kKeep retains what the previous state left.
        if (node && look != kKeep) node->setVisible(look == kShow);
    }
}
