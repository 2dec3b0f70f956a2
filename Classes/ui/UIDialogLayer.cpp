/*
 * Builds, shows and answers a dialog whose details come from its subclass. ShowUI calls build
 * once, which loads the scene and runs the subclass's hooks in a fixed order. Bound widgets report
 * to onTouchEvent, which hands their name to onButton. A non-null m_pSceneNode is the mark that
 * the interface is built.
 */
#include "ui/UIDialogLayer.h"

#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/ui/button.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr int kContainerZ = 3;
constexpr int kContainerTag = 0;
constexpr float kDesignWidth = 640;
constexpr const char* kBoardName = "img_board";
constexpr const char* kClickSound = "sound/menu_click.wav";
}  // namespace

bool UIDialogLayer::init() {
    if (!Layer::init()) return false;
    m_pContainer = nullptr;
    m_pSceneNode = nullptr;
    return true;
}

void UIDialogLayer::ShowUI() {
    // The container is made apart from the scene, so a retry after a failed build reuses it
    // instead of adding a second.
    if (!m_pContainer) {
        m_pContainer = Layer::create();
        addChild(m_pContainer, kContainerZ, kContainerTag);
    }
    if (!m_pSceneNode && !build()) {
        setVisible(false);
        return;
    }
    setVisible(true);
}

bool UIDialogLayer::build() {
    const std::string file = sceneFile();
    Node* root = SceneFileLoader::createNode(file);
    if (!root) {
        log("%s: the interface %s cannot be loaded", getDescription().c_str(), file.c_str());
        return false;
    }
    Node* board = root->getChildByName(kBoardName);
    if (!board) {
        log("%s: %s has no %s", getDescription().c_str(), file.c_str(), kBoardName);
        return false;
    }
    // The root is stored only once the board is found, so a failure leaves the dialog unbuilt. It
    // must be stored before buildWidgets, because subclasses look up widgets through it there.
    m_pSceneNode = root;
    m_pContainer->addChild(root);
    buildWidgets(board);
    board->setScale(boardScale(Director::getInstance()->getVisibleSize().width));
    // The entry comes last because it may move the board, and it needs the scene-file position as
    // its target.
    startEntry(board);
    return true;
}

Node* UIDialogLayer::getBoard() const {
    return m_pSceneNode ? m_pSceneNode->getChildByName(kBoardName) : nullptr;
}

float UIDialogLayer::boardScale(float visibleWidth) const {
    // Only the width counts: 640 gives 1 and 768 gives 1.2.
    return visibleWidth / kDesignWidth;
}

void UIDialogLayer::startEntry(Node* board) {
    slideIn(board, board->getPosition());
}

void UIDialogLayer::slideIn(Node* board, Vec2 target) {
    CConfig::PopupWindowMoveDown(board, target);
}

void UIDialogLayer::playClickSound() {
    SoundManager::sharedSoundManager()->PlayEffect(kClickSound);
}

ui::Widget* UIDialogLayer::findButton(Node* parent, const std::string& name, bool pressedZoom) {
    // A null parent is treated like a missing widget: logged, with null returned.
    auto* widget = parent ? dynamic_cast<ui::Widget*>(parent->getChildByName(name)) : nullptr;
    if (!widget) {
        log("%s: the interface has no widget %s", getDescription().c_str(), name.c_str());
        return nullptr;
    }
    if (pressedZoom) {
        // Only real buttons have the zoom; another widget, such as a panel, is still returned and
        // can be bound.
        if (auto* button = dynamic_cast<ui::Button*>(widget)) button->setPressedActionEnabled(true);
    }
    return widget;
}

ui::Widget* UIDialogLayer::bindButton(Node* parent, const std::string& name, bool pressedZoom) {
    ui::Widget* widget = findButton(parent, name, pressedZoom);
    if (widget) {
        widget->addTouchEventListener(
            [this](Ref* sender, ui::TouchEventType type) { onTouchEvent(sender, type); });
    }
    return widget;
}

ui::Widget* UIDialogLayer::bindClickButton(Node* parent, const std::string& name, bool pressedZoom) {
    ui::Widget* widget = findButton(parent, name, pressedZoom);
    if (widget) {
        widget->addClickEventListener(
            [this](Ref* sender) { onTouchEvent(sender, ui::TouchEventType::ENDED); });
    }
    return widget;
}

void UIDialogLayer::onTouchEvent(Ref* sender, ui::TouchEventType type) {
    auto* widget = dynamic_cast<ui::Widget*>(sender);
    if (!widget || type != ui::TouchEventType::ENDED) return;
    playClickSound();
    // This stays the last step, since onButton may close the dialog and so destroy it.
    onButton(widget->getName());
}

void UIDialogLayer::close() {
    removeFromParentAndCleanup(true);
}
