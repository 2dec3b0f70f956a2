// The result button row and the spotlight of the revive pop-up.
#include "CSwallowTouchLayer.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/ui/menu.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/ShopFrames.h"

using namespace engine;

namespace {
constexpr float kRowY = 160;
constexpr int kRowZ = 5;
constexpr float kLevelScale = 0.7f;
constexpr int kSpotZ = 10;
constexpr int kVeilZ = 5;
constexpr float kSpotScale = 0.2f;
constexpr float kSpotOpenSeconds = 0.5f;
constexpr float kSpotSeconds = 1.0f;
}  // namespace

// Builds shop, replay and level map as one menu row, 190 points apart around the centre at 320,
// then writes the current level on the replay button. Taps go to onBtnBackClick(), which tells the
// buttons apart by tag.
void CBuyLayer::InitBtn(Node* node) {
    if (!node) return;
    m_pResultNode = node;
    struct Spec {
        int tag;
        const char* normal;
        const char* selected;
        float x;
    };
    // The order matters: the replay button is fetched below as items.at(1).
    const Spec specs[] = {
        {kTagShop, "goumai.png", "goumai2.png", 130},
        {kTagReplay, "btn_level_1.png", "btn_level_2.png", 320},
        {kTagLevelMap, "btn_choose_1.png", "btn_choose_2.png", 510},
    };
    Vector<MenuItem*> items;
    for (const Spec& spec : specs) {
        MenuItemSprite* item =
            shopFrameItem(spec.normal, spec.selected, [this](Ref* sender) { onBtnBackClick(sender); });
        item->setPosition(spec.x, kRowY);
        item->setTag(spec.tag);
        items.pushBack(item);
    }
    Menu* menu = Menu::createWithArray(items);
    menu->setPosition(0, 0);
    node->addChild(menu, kRowZ);

    // Must be cleared before ShowGameScore(), which would otherwise right-align the level numbers
    // and add them to m_vPropNumLabels as prop counts.
    m_bBuildingLabels = false;
    auto* replay = static_cast<MenuItemSprite*>(items.at(1));
    const int level = CConfig::GetInstance()->m_iCurrentLevel;
    // A menu item shows one of its two images at a time, so each needs its own number. The
    // selected one sits 10 points lower. A frame 200 wide puts x at 132.
    for (Node* frame : {replay->getNormalImage(), replay->getSelectedImage()}) {
        const int y = frame == replay->getNormalImage() ? 35 : 25;
        ShowGameScore(frame, static_cast<int>(frame->getContentSize().width / 2 + 32), y, level, kLevelScale);
    }
}

void CBuyLayer::SeeUnityLater() {
    if (!m_pSpotLayer) return;
    CSwallowTouchLayer* swallow = CSwallowTouchLayer::create(0);
    if (!swallow) return;
    m_pSpotLayer->addChild(swallow, kSpotZ);
    m_pSpotSwallow = swallow;

    Sprite* hole = shopFrameSprite("yuan.png");
    hole->setPosition(m_vSpotPos);
    hole->setScale(kSpotScale);
    ClippingNode* veil = ClippingNode::create(hole);
    // Inverted, the stencil cuts a hole in the dark layer instead of limiting the layer to its
    // shape.
    veil->setInverted(true);
    // Pixels of the stencil picture with almost no alpha do not count, so the hole follows the
    // drawn shape and not the sprite's rectangle.
    veil->setAlphaThreshold(0.05f);
    veil->addChild(LayerColor::create(Color4B(0, 0, 0, 150)));
    swallow->addChild(veil, kVeilZ);

    // The hole grows from scale 0.2 to 0.4 in the first half second and holds for the other half;
    // then the swallow layer removes itself together with the veil.
    hole->runAction(ScaleBy::create(kSpotOpenSeconds, 2));
    swallow->runAction(Sequence::create(DelayTime::create(kSpotSeconds), RemoveSelf::create()));
}
