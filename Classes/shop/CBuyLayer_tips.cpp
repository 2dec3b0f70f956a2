// What the bar puts over the play field besides its buttons: the locked tip, number labels, the
// dimming layer and the prop picture; and the reload of the counts from the settings.
#include "CSwallowTouchLayer.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/text/label.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"
#include "shop/PropTable.h"

using namespace engine;

namespace {
constexpr const char* kNumberFont = "plist/velmarinto.fnt";
}  // namespace

// The warning sounds even when there is no game layer to show the tip on. Otherwise the tip stays
// for 2 s, fades for 0.5 s and is then handed to RemovePaoPao().
void CBuyLayer::UnlockTip(const std::string& picture) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_warning.mp3");
    if (!m_pGameLayer) return;
    CSwallowTouchLayer* tip = CSwallowTouchLayer::create(150);
    if (!tip) return;
    m_pGameLayer->addChild(tip, 10, "warn");
    const float rate = CConfig::GetInstance()->getRateUI();
    // Both sprites share one z order, so the one added first, the background, lies under the
    // picture.
    for (const std::string& file : {std::string("ui_res/tishi_bg.png"), picture}) {
        if (Sprite* sprite = Sprite::create(file)) {
            sprite->setPosition(320, 480);
            sprite->setScale(rate);
            tip->addChild(sprite, 1);
        }
    }
    // The touch handler is set after 0.3 s, so the tap that brought up the tip has time to end
    // before RemovePaoPao() is tied to the layer.
    tip->runAction(Sequence::create(DelayTime::create(0.3f), CallFuncN::create([this](Node* node) {
                                        static_cast<CSwallowTouchLayer*>(node)->setSelectorAndTarget(
                                            this, callfuncN_selector(CBuyLayer::RemovePaoPao), node);
                                    }),
                                    DelayTime::create(1.7f), FadeOut::create(0.5f),
                                    CallFuncN::create([this](Node* node) { RemovePaoPao(node); })));
}

// Serves two uses. With m_bBuildingLabels unset it just draws a left-aligned number; with it set
// the label also becomes the next prop's count label.
void CBuyLayer::ShowGameScore(Node* parent, int x, int y, int number, float scale) {
    if (!parent) return;
    Label* label = Label::createWithBMFont(kNumberFont, CConfig::GetInstance()->IntToString(number),
                                           TextHAlignment::LEFT);
    if (!label) {
        log("CBuyLayer::ShowGameScore: no font %s", kNumberFont);
        return;
    }
    m_pScore = label;
    label->setAnchorPoint(Vec2(0, 0.5f));
    label->setScale(scale);
    label->setPosition(x, y);
    parent->addChild(label, 2);
    refreshNextLevel();
    if (!m_bBuildingLabels) return;
    // Right-aligned, a count grows to the left as it gains digits and its right edge stays put.
    label->setAnchorPoint(Vec2(1, 0.5f));
    // The number of labels so far is the index of the prop this one belongs to. With two in the
    // list, this is the label of prop 2 and is hidden if that prop is locked. Labels must
    // therefore be built in prop order.
    const size_t built = m_vPropNumLabels.size();
    if (built < kPropKinds && isLocked(static_cast<int>(built))) label->setVisible(false);
    m_vPropNumLabels.pushBack(label);
}

// Rereads each count from its setting "prop0", "prop1" and so on, and brings the config, the label
// and the button picture in line. The config entry is written before PropUseOver() chooses the
// picture.
void CBuyLayer::PropNumChange() {
    CConfig* config = CConfig::GetInstance();
    for (size_t i = 0; i < m_vPropNumLabels.size(); ++i) {
        const int count = config->ReturnDefault(formatString("prop%d", static_cast<int>(i)));
        if (i < config->m_vPropNum.size()) config->m_vPropNum[i] = count;
        m_vPropNumLabels.at(i)->setString(config->IntToString(count));
        PropUseOver(static_cast<int>(i));
    }
    m_pGame->JinbiGengxin();
}

// Dims the parent for 2 s under a layer at opacity 150 of 255, then hands that layer to
// RemoveActionLater(). Text and value have no effect.
void CBuyLayer::PropStartAction(Node* parent, const char* /*text*/, int /*value*/) {
    if (!parent) return;
    CSwallowTouchLayer* dim = CSwallowTouchLayer::create(150);
    if (!dim) return;
    dim->setColor(Color3B::BLACK);
    dim->setOpacity(150);
    parent->addChild(dim, 7, "beijingceng");
    dim->runAction(Sequence::create(DelayTime::create(2),
                                    CallFuncN::create([this](Node* node) { RemoveActionLater(node); })));
}

void CBuyLayer::PropOverPic(Node* parent, const std::string& frame) {
    // A null parent and a missing frame both end in a null picture, so one test covers them.
    Sprite* picture = parent ? Sprite::createWithSpriteFrameName(frame) : nullptr;
    if (!picture) return;
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setPosition(0, 0);
    parent->addChild(picture, 1);
}
