/*
 * Reports the progress of a purchase on a board loaded from a scene file. ShowUI builds the board
 * and has to come first: SetStatusInfo stores a status even with no board to write on, and returns
 * early when the same one comes again. While the purchase is processing, a repeating action on the
 * tip calls LoadingUI to move the dots; a final status stops it and brings up the close button. A
 * click there runs the stored callback and then takes the layer out of its parent.
 */
#include "shop/UIPurchaseLayer.h"

#include <algorithm>

#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/director.h"
#include "engine/scenefile/scene_file_loader.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {
constexpr const char* kSceneFile = "ui_facebook/UIPurchaseLayer.csb";
constexpr const char* kCloseName = "btn_1";

// Puts `text` on a text widget or a label; other nodes are left alone.
void setText(Node* node, const std::string& text) {
    // A null node fails both casts, so callers may pass a child that was not found.
    if (auto* widget = dynamic_cast<ui::LabelWidget*>(node)) {
        widget->setString(text);
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        label->setString(text);
    }
}
}  // namespace

UIPurchaseLayer* UIPurchaseLayer::create() {
    return createWithInit(new UIPurchaseLayer());
}

bool UIPurchaseLayer::init() {
    if (!Layer::init()) return false;
    m_pContainer = nullptr;
    m_pSceneNode = nullptr;
    m_iStatus = kNoStatus;
    m_fnCallback = nullptr;
    return true;
}

void UIPurchaseLayer::ShowUI() {
    log("UIPurchaseLayer::ShowUI()");
    if (!m_pContainer) {
        m_pContainer = Layer::create();
        addChild(m_pContainer, 3, 0);
    }
    // A view 480 wide gives 0.75; 640 and wider give 1, so the board is never enlarged.
    const float scale = std::min(Director::getInstance()->getVisibleSize().width / 640, 1.0f);
    // Tested apart from the container, so a scene that failed to load is tried again by the next
    // ShowUI.
    if (!m_pSceneNode) {
        m_pSceneNode = SceneFileLoader::createNode(kSceneFile);
        if (m_pSceneNode) {
            m_pContainer->addChild(m_pSceneNode);
            if (Node* board = m_pSceneNode->getChildByName("img_board")) {
                if (auto* close = dynamic_cast<ui::Button*>(board->getChildByName(kCloseName))) {
                    close->addClickEventListener([this](Ref* sender) { OnClickCallback(sender); });
                    close->setPressedActionEnabled(true);
                    // Stays hidden until SetStatusInfo brings a status other than kProcessing.
                    close->setVisible(false);
                }
                board->setScale(scale);
                CConfig::PopupWindowMoveDown(board, board->getPosition());
            }
        }
    }
    setVisible(true);
}

Node* UIPurchaseLayer::boardChild(const std::string& name) const {
    Node* board = m_pSceneNode ? m_pSceneNode->getChildByName("img_board") : nullptr;
    return board ? board->getChildByName(name) : nullptr;
}

void UIPurchaseLayer::SetStatusInfo(int status, std::string /*text*/) {
    if (status == m_iStatus) return;
    m_iStatus = status;
    Node* title = boardChild("fnt_lb_title");
    Node* tip = boardChild("fnt_lb_tip");
    Node* close = boardChild(kCloseName);
    if (tip) tip->setVisible(false);
    if (close) close->setVisible(true);
    // Without this the dots' action started for kProcessing would go on and write over the result
    // within 0.2 s.
    if (tip) tip->stopAllActions();
    switch (status) {
        case kProcessing:
            setText(title, "PURCHASE IS PROCESSING");
            setText(tip, "PLEASE WAIT...");
            if (tip) {
                // The action belongs to the tip, which it hands to LoadingUI; a round of four
                // texts takes 0.8 s.
                tip->runAction(RepeatForever::create(Sequence::create(
                    DelayTime::create(0.2f), CallFuncN::create([this](Node* node) { LoadingUI(node); }))));
            }
            // Takes back the showing above, so the dialog cannot be closed while the purchase
            // runs.
            if (close) close->setVisible(false);
            break;
        case kSucceeded:
            setText(title, "YOUR PURCHASE WAS");
            setText(tip, "SUCCESSFUL!");
            break;
        case kFailed:
            setText(title, "YOUR PURCHASE WAS");
            setText(tip, "Failure!");
            break;
        // Another status keeps the old texts, yet the dots have stopped and the button shows.
        default:
            break;
    }
    if (tip) tip->setVisible(true);
}

// Between calls m_iDotNum is 0 to 3: the steps show one, two, three and then no dots, and the
// fourth sets it back to 0.
void UIPurchaseLayer::LoadingUI(Node* tip) {
    ++m_iDotNum;
    switch (m_iDotNum) {
        case 1:
            setText(tip, "PLEASE WAIT.");
            break;
        case 2:
            setText(tip, "PLEASE WAIT..");
            break;
        case 3:
            setText(tip, "PLEASE WAIT...");
            break;
        case 4:
            setText(tip, "PLEASE WAIT");
            m_iDotNum = 0;
            break;
        default:
            m_iDotNum = 0;
            break;
    }
}

void UIPurchaseLayer::SetButtonCallback(const std::function<void(int)>& callback) {
    m_fnCallback = callback;
}

void UIPurchaseLayer::OnClickCallback(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    // The opener's callback may drop the dialog itself; it goes only after the call.
    const RefPtr<UIPurchaseLayer> keep = this;
    if (m_fnCallback) {
        const auto* node = dynamic_cast<Node*>(sender);
        // A sender that is null, no node or named otherwise answers 0.
        m_fnCallback(node && node->getName() == kCloseName ? 1 : 0);
    }
    removeFromParentAndCleanup(true);
}
