// The invitation screen: its build, the pop of its board, its buttons, the search field and the
// page turns. The pages and counters are in UIInviteLayer_pages.cpp.
#include "ui/UIInviteLayer.h"

#include <algorithm>

#include "NativeUtils.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/text/label.h"
#include "engine/ui/check_box.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"
#include "ui/UITipDialogLayer.h"

using namespace engine;

namespace {

constexpr const char* kDotSheet = "res/invite_dots.plist";
constexpr const char* kLoadingPicture = "res/ui_loading.png";
constexpr const char* kSystemFont = "Arial";
constexpr int kHintTag = 1000;
constexpr int kOverBoardZ = 5;
constexpr int kTipZ = 5;
const Vec2 kListCentre(260, 280);
const Vec2 kPageDotsPosition(260, 115);
const Vec2 kPageViewOffset(0, 10);
constexpr float kPopStartScale = 0.2f;
constexpr float kPopSeconds = 0.3f;
constexpr float kTurnSeconds = 1;

// The picture ids of invitable friends lie above every player's id, in the signed 32-bit range.
constexpr long long kPictureIdBase = 1000000000LL;
constexpr long long kPictureIdRange = 2147483647LL - kPictureIdBase;

}  // namespace

UIInviteLayer* UIInviteLayer::create() {
    return createWithInit(new UIInviteLayer());
}

UIInviteLayer::~UIInviteLayer() {
    if (m_pScrollTemplate) m_pScrollTemplate->release();
    if (m_pItemTemplate) m_pItemTemplate->release();
}

long long UIInviteLayer::PictureIdOf(const CUser& invitable) {
    // FNV-1a: the same id gives the same number in every run.
    uint32_t hash = 2166136261u;
    for (const unsigned char c : invitable.m_sFacebookID) {
        hash ^= c;
        hash *= 16777619u;
    }
    return kPictureIdBase + static_cast<long long>(hash) % kPictureIdRange;
}

void UIInviteLayer::buildWidgets(Node* board) {
    m_iSelectedNum = 0;
    m_pBoard = board;
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kDotSheet);
    if (auto* all = dynamic_cast<ui::LabelWidget*>(board->getChildByName("txt_allnum")))
        all->setString("ALL:0");
    if (auto* ticked = dynamic_cast<ui::LabelWidget*>(board->getChildByName("txt_selectednum")))
        ticked->setString("SELECT:0");

    bindButton(board, "btn_close", false);
    if (ui::Widget* send = bindButton(board, "btn_send", false)) {
        send->setEnabled(false);
        send->setBright(false);
    }
    if (ui::Widget* all = bindButton(board, "cbo_all", false)) all->setEnabled(false);

    if (Node* field = board->getChildByName("img_field")) {
        bindButton(field, "btn_query", false);
        m_pSearchField = dynamic_cast<ui::TextField*>(field->getChildByName("txtf_qurey"));
    }
    if (m_pSearchField) {
        m_pSearchField->setPlaceHolderColor(Color4B(96, 96, 96, 128));
        m_pSearchField->setPlaceHolder("");
        Label* hint = Label::createWithSystemFont("search friends", kSystemFont, 30);
        hint->setTextColor(Color4B(96, 96, 96, 255));
        hint->setOpacity(120);
        const Size field = m_pSearchField->getContentSize();
        hint->setPosition(field.width / 2, field.height / 2);
        m_pSearchField->addChild(hint, 0, kHintTag);
        m_pSearchField->addEventListener(
            [this](Ref* sender, ui::TextField::EventType type) { onTextFieldEventCallback(sender, type); });
    }

    m_pScrollTemplate = dynamic_cast<ui::ScrollView*>(board->getChildByName("sv_friends"));
    if (m_pScrollTemplate) {
        m_pScrollTemplate->retain();
        m_pScrollTemplate->removeFromParentAndCleanup(false);
        m_pScrollTemplate->setTag(m_iScrollTag);
        m_pScrollTemplate->setInertiaScrollEnabled(false);
        m_pScrollTemplate->setBounceEnabled(false);
        m_pItemTemplate = dynamic_cast<ui::Widget*>(m_pScrollTemplate->getChildByName("img_item"));
        if (m_pItemTemplate) m_pItemTemplate->retain();

        m_pPageView = ui::PageView::create();
        m_pPageView->setContentSize(m_pScrollTemplate->getContentSize());
        m_pPageView->setPosition(m_pScrollTemplate->getPosition() + kPageViewOffset);
        board->addChild(m_pPageView);
        m_pPageView->addEventListener(
            [this](Ref* sender, ui::PageView::EventType type) { onPageViewEventCallback(sender, type); });
    } else {
        log("UIInviteLayer: the interface has no friend list");
    }

    m_pNotFoundLabel = Label::createWithSystemFont("not find friends", kSystemFont, 60);
    m_pNotFoundLabel->setTextColor(Color4B::BLACK);
    m_pNotFoundLabel->setPosition(kListCentre);
    m_pNotFoundLabel->setVisible(false);
    board->addChild(m_pNotFoundLabel, kOverBoardZ, kHintTag);

    m_pLoadingSprite = Sprite::create(kLoadingPicture);
    if (!m_pLoadingSprite) m_pLoadingSprite = Sprite::create();
    m_pLoadingSprite->setPosition(kListCentre);
    m_pLoadingSprite->runAction(RepeatForever::create(RotateBy::create(kTurnSeconds, 360)));
    board->addChild(m_pLoadingSprite, kOverBoardZ);

    m_pPageDots = Node::create();
    m_pPageDots->setPosition(kPageDotsPosition);
    board->addChild(m_pPageDots, kOverBoardZ);

    if (m_pScrollTemplate) m_pScrollTemplate->setPosition(Vec2::ZERO);
}

void UIInviteLayer::startEntry(Node* board) {
    board->setScale(kPopStartScale);
    board->runAction(Sequence::create(EaseBounceOut::create(ScaleTo::create(kPopSeconds, 1)),
                                      CallFunc::create([this] { queryFriends(nullptr); })));
}

void UIInviteLayer::onTouchEvent(Ref* sender, ui::TouchEventType type) {
    auto* widget = dynamic_cast<ui::Widget*>(sender);
    if (!widget || type != ui::TouchEventType::ENDED) return;
    const std::string& name = widget->getName();
    if (name == "btn_close") {
        close();
    } else if (name == "cbo_all") {
        if (m_iCurPage >= m_iPageNum) return;
        // The box flips after this touch: what it showed before decides.
        const bool tick = !static_cast<ui::CheckBox*>(widget)->isSelected();
        tickPage(tick);
        m_iSelectedNum = tick ? static_cast<int>(itemsOfPage(m_iCurPage).size()) : 0;
        updateInfo();
    } else if (name == "cbo_add") {
        const bool wasTicked = static_cast<ui::CheckBox*>(widget)->isSelected();
        m_iSelectedNum = wasTicked ? std::max(0, m_iSelectedNum - 1) : m_iSelectedNum + 1;
        updateInfo();
    } else if (name == "btn_query") {
        queryFriends(m_pSearchField ? m_pSearchField->getString().c_str() : nullptr);
    } else if (name == "btn_send") {
        send();
    }
}

void UIInviteLayer::send() {
    if (!NativeUtils::checkNet()) {
        UITipDialogLayer* tip = UITipDialogLayer::create();
        if (!tip) return;
        tip->ShowUI();
        tip->SetInfo("NETWORK ERROR", "No Internet connection", "OK", [](int) {});
        addChild(tip, kTipZ);
        return;
    }
    const std::string ids = tickedIds();
    FacebookMgr::GetInstance()->TryInvateRequest(ids.c_str());
}

void UIInviteLayer::onTextFieldEventCallback(Ref* /*field*/, ui::TextField::EventType type) {
    if (!m_pSearchField) return;
    const bool empty = m_pSearchField->getString().empty();
    switch (type) {
        case ui::TextField::EventType::ATTACH_WITH_IME:
            showHint(false);
            break;
        case ui::TextField::EventType::DELETE_BACKWARD:
            if (empty) queryFriends(nullptr);
            break;
        case ui::TextField::EventType::DETACH_WITH_IME:
        case ui::TextField::EventType::INSERT_TEXT:
            showHint(empty);
            break;
    }
}

void UIInviteLayer::showHint(bool shown) {
    if (Node* hint = m_pSearchField->getChildByTag(kHintTag)) hint->setVisible(shown);
}

void UIInviteLayer::onPageViewEventCallback(Ref* /*view*/, ui::PageView::EventType /*type*/) {
    const int page = static_cast<int>(m_pPageView->getCurrentPageIndex());
    if (page == m_iCurPage) return;
    if (auto* all = dynamic_cast<ui::CheckBox*>(m_pBoard->getChildByName("cbo_all"))) all->setSelected(false);
    tickPage(false);
    m_iSelectedNum = 0;
    m_iCurPage = page;
    updateInfo();
}

void UIInviteLayer::onClickCallback(Node* item) {
    log("scrollView click %d", item->getTag());
    ui::CheckBox* tick = tickOf(item);
    if (!tick) return;
    tick->setSelected(!tick->isSelected());
    m_iSelectedNum = tick->isSelected() ? m_iSelectedNum + 1 : std::max(0, m_iSelectedNum - 1);
    updateInfo();
}

void UIInviteLayer::onScrollViewEventCallback(Ref* /*sender*/, int /*type*/) {}
