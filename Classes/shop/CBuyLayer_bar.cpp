// The prop bar's build, its taps and the bag's fan-out and fold.
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/PropTable.h"

using namespace engine;

namespace {
// Builds the prop bar for a level and turns taps into fans, folds and prop starts. PropBtn must
// run first, as it fills the button list the rest walks by prop index. A bag tap toggles the bar
// through PropBack; a prop tap checks lock and stock, starts the prop, folds the bag and then pays
// for the effect. The fold reads m_vRunningProps to decide which buttons stay out, so a start has
// to come before it.
constexpr float kMoveTime = 0.3f;
// Three times the slide's 0.3 s, so a fold or fan-out is over before the bag takes another tap.
constexpr float kBagLockTime = 0.9f;
// Tag of the bag's tap lock, so a new lock replaces one still counting.
constexpr int kBagLockTag = 0x4c6b;
}  // namespace

// Starts from a clean state because the lists still hold the previous level's buttons and labels.
// A null layer returns before that, leaving the old state untouched.
void CBuyLayer::PropBtn(Node* gameLayer) {
    if (!gameLayer) {
        log("CBuyLayer::PropBtn: no game layer, no prop bar");
        return;
    }
    CConfig* config = CConfig::GetInstance();
    m_bBagClosed = true;
    m_pGameLayer = gameLayer;
    m_vPropBtns.clear();
    m_vPropNumLabels.clear();
    m_vRunningProps.clear();
    const Vec2 o = visibleOrigin();
    const float a = bannerRoom();

    for (int i = 0; i < kPropKinds; ++i) {
        ui::Button* button = ui::Button::create(kPropTable[i].normal);
        button->addClickEventListener([this](Ref* sender) { onPropBtnClick(sender); });
        // The three buttons start hidden on one spot, at z 5 under the bag at z 6, so that they
        // seem to come out of it.
        button->setPosition(580 - o.x, o.y + 70 + a);
        button->setTag(kFirstPropTag + i);
        gameLayer->addChild(button, 5);
        button->setScale(0.4f);
        button->setVisible(false);
        m_vPropBtns.pushBack(button);
    }

    ui::Button* bag = ui::Button::create("ui_res/bag1.png");
    bag->addClickEventListener([this](Ref* sender) { onPropBtnClick(sender); });
    bag->setPosition(580 - o.x, o.y + 67 + a);
    gameLayer->addChild(bag, 6, "m_pBagArm");
    bag->setTag(kBagTag);
    // Hidden just on level 1 of classic mode; other modes show the bag from their first level.
    bag->setVisible(config->m_iCurrentLevel > 1 || config->m_iGameMode != ENM_MODE_CLASSIC);
    bag->setScale(0.7f);
    m_pBagArm = bag;
    // The picture is optional: fanOut and fold look it up by the name "spe" and skip it when
    // absent.
    if (Sprite* inner = Sprite::create("ui_res/bag3.png")) {
        const Size& size = bag->getContentSize();
        inner->setPosition(size.width / 2, size.height / 2);
        inner->setVisible(false);
        bag->addChild(inner, -1, "spe");
    }

    config->m_bPropBagOpen = false;

    // While this is set, ShowGameScore treats its labels as the bar's count labels. Building them
    // in index order keeps label i with prop i.
    m_bBuildingLabels = true;
    for (int i = 0; i < kPropKinds; ++i) {
        ui::Button* button = m_vPropBtns.at(i);
        const double width = button->getContentSize().width;
        // Scales with the picture: a button 100 wide gets its count at x 110.
        ShowGameScore(button, static_cast<int>(width * 0.7 + 40), 22, propCount(i), 1.0f);
    }
    m_bBuildingLabels = false;
    for (int i = 0; i < kPropKinds; ++i) PropUseOver(i);

    // A lock still counting on the previous bag goes with that bag and would never lift, so the
    // new bar resets the flag.
    m_bBagTapEnabled = true;
    refreshNextLevel();
}

void CBuyLayer::onPropBtnClick(Ref* sender) {
    // Done on each tap, so a level scored since the bar was built already counts for the lock
    // test.
    refreshNextLevel();
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    const Node* node = dynamic_cast<Node*>(sender);
    if (!node) return;
    if (node->getTag() == kBagTag) {
        // During the lock a bag tap makes its click sound and nothing else.
        if (!m_bBagTapEnabled) return;
        PropBack();
        lockBagTap();
        return;
    }
    const int index = node->getTag() - kFirstPropTag;
    // Tags 1114 to 1116 give 0 to 2; the size test also turns away a tap when no bar has been
    // built.
    if (index < 0 || index >= kPropKinds || static_cast<size_t>(index) >= m_vPropBtns.size()) return;

    CConfig* config = CConfig::GetInstance();
    // Tested before the stock, so a locked prop explains itself even when none are owned.
    if (isLocked(index)) {
        const STPropInfo& prop = kPropTable[index];
        UnlockTip(config->m_iGameMode == ENM_MODE_CLASSIC ? prop.tipClassic : prop.tipArcade);
        return;
    }
    if (propCount(index) < 1) {
        SoundManager::sharedSoundManager()->PlayEffect("sound/menu_warning.mp3");
        return;
    }

    switch (index) {
        case ENM_PROP_DIANJU:
            startDianju(m_vPropBtns.at(index));
            break;
        case ENM_PROP_QIQIU:
            startQiqiu();
            break;
        default:
            ShaLouJianxie(0);
            break;
    }
    // A start always leaves the bag folded. A tap can land on a button still sliding in after a
    // fold: the bag is then closed already, and the folded bar is laid out again around the
    // running prop instead of being fanned out.
    if (m_bBagClosed) {
        fold();
    } else {
        PropBack();
    }
    lockBagTap();

    // The stock is taken and saved before the game starts the effect.
    std::vector<int>& counts = config->m_vPropNum;
    // Checked again after the start, and the effect is asked for only if one was really taken.
    // With 3 saws, 2 are left and "prop0" is saved as 2.
    if (static_cast<size_t>(index) < counts.size() && counts[index] > 0) {
        --counts[index];
        config->SetDefault(formatString("prop%d", index), counts[index]);
        m_pGame->InitAllProps(index);
    }
}

void CBuyLayer::lockBagTap() {
    m_bBagTapEnabled = false;
    if (!m_pBagArm) return;
    // Without this an earlier unlock would cut the new lock short: one set at 0 s would lift at
    // 0.9 s a lock renewed at 0.5 s, which should last until 1.4 s.
    m_pBagArm->stopActionByTag(kBagLockTag);
    Action* unlock = Sequence::create(DelayTime::create(kBagLockTime),
                                      CallFunc::create([this] { m_bBagTapEnabled = true; }));
    unlock->setTag(kBagLockTag);
    m_pBagArm->runAction(unlock);
}

void CBuyLayer::PropBack() {
    if (!m_pBagArm) return;
    if (m_bBagClosed) {
        fanOut();
    } else {
        fold();
    }
    // The flag changes here alone, not in fanOut or fold, so a direct call to fold on a closed bag
    // leaves it closed.
    m_bBagClosed = !m_bBagClosed;
}

void CBuyLayer::fanOut() {
    const Vec2 o = visibleOrigin();
    const float a = bannerRoom();
    m_pBagArm->loadTextureNormal("ui_res/bag2.png");
    CConfig::GetInstance()->m_bPropBagOpen = true;
    if (Node* inner = m_pBagArm->getChildByName("spe")) {
        inner->setVisible(true);
        // The target is in the bag's own coordinates, which its scale of 0.7 shrinks: 450 is 315
        // points above the bag's lower edge on the game layer.
        runMove(inner, MoveTo::create(kMoveTime, Vec2(m_pBagArm->getContentSize().width / 2, 450)));
    }
    for (size_t i = 0; i < m_vPropBtns.size(); ++i) {
        ui::Button* button = m_vPropBtns.at(i);
        button->setVisible(true);
        // With no origin offset or banner the buttons stop at y 300, 220 and 140, the saw on top.
        runMove(button, MoveTo::create(kMoveTime, Vec2(580 - o.x, o.y + 300 - 80.0f * i + a)));
    }
}

// Lays the buttons out by the number of running props: idle ones slide away and hide, running ones
// stay visible above the bag so their rings can be seen.
void CBuyLayer::fold() {
    const Vec2 o = visibleOrigin();
    const float a = bannerRoom();
    if (Node* inner = m_pBagArm->getChildByName("spe")) {
        const Size& size = m_pBagArm->getContentSize();
        inner->setVisible(true);
        // The bag's closed picture waits for the inner one to arrive. Both steps belong to the one
        // tagged move, so reopening the bag meanwhile cancels them together.
        runMove(inner, Sequence::create(MoveTo::create(kMoveTime, Vec2(size.width / 2, size.height / 2)),
                                        CallFuncN::create([](Node* spe) {
                                            // Reached through the parent, so the change lands on
                                            // the bag that owns this picture.
                                            if (auto* bag = dynamic_cast<ui::Button*>(spe->getParent()))
                                                bag->loadTextureNormal("ui_res/bag1.png");
                                            spe->setVisible(false);
                                        })));
    }
    // Cleared as the fold begins, 0.3 s before the buttons disappear.
    CConfig::GetInstance()->m_bPropBagOpen = false;

    // Each button slides to `to`; a hidden one disappears when it gets there.
    auto slide = [this](ui::Button* button, const Vec2& to, bool hide) {
        if (hide) {
            runMove(button,
                    Sequence::create(MoveTo::create(kMoveTime, to),
                                     CallFuncN::create([this](Node* node) { BtnActionLater(node); })));
        } else {
            runMove(button, MoveTo::create(kMoveTime, to));
        }
    };
    const size_t running = m_vRunningProps.size();
    for (size_t i = 0; i < m_vPropBtns.size(); ++i) {
        ui::Button* button = m_vPropBtns.at(i);
        if (running == 0) {
            // The spot PropBtn built them on, ready for the next fan-out.
            slide(button, Vec2(580 - o.x, o.y + 70 + a), true);
        } else if (running == 1) {
            if (m_vRunningProps.contains(button)) {
                // The one running prop takes the same place above the bag, whichever it is.
                slide(button, Vec2(580 - o.x, o.y + 160 + a), false);
            } else {
                slide(button, Vec2(640 - o.x, o.y + 60 + a), true);
            }
        } else if (i == ENM_PROP_DIANJU) {
            // Two running props are the saw and the hourglass, as the balloon never joins the
            // list. They get fixed places 110 points apart, regardless of which started first.
            slide(button, Vec2(600 - o.x, o.y + 170 + a), false);
        } else if (i == ENM_PROP_SHALOU) {
            slide(button, Vec2(600 - o.x, o.y + 280 + a), false);
        } else {
            slide(button, Vec2(600 - o.x, o.y + 60 + a), true);
        }
    }
}
