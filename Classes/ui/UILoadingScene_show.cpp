// What the loading scene shows while it waits: the creature, the "LOADING" text, the tip, the banner.
#include <cctype>

#include "NativeUtils.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "resources/CConfig.h"
#include "ui/LoadingCreature.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr const char* kFont = "res/tips.ttf";
constexpr float kDotSeconds = 0.3f;
constexpr float kWaitSeconds = 1.0f;
constexpr int kTextZ = 1;
constexpr int kTipZ = 10;
const char* const kLoadingTexts[] = {"LOADING", "LOADING.", "LOADING..", "LOADING..."};
}  // namespace

void UILoadingScene::onEnter() {
    LayerColor::onEnter();
    m_iDotNum = 0;
    // Done on entry, a second before OnLoading, so the purge cannot drop pictures just loaded for
    // the target.
    releaseCaches();
    NativeUtils::changeBannerAd(true, nullptr);
    AddLoadingCreature(this);
    addTexts();
    m_iLoadedNum = 0;
    m_iTotalNum = 0;
    // The action runs on this layer and goes with it, so the captured pointer is not used after
    // the layer is gone.
    runAction(Sequence::create(DelayTime::create(kWaitSeconds), CallFunc::create([this] { OnLoading(); })));
}

void UILoadingScene::addTexts() {
    const bool title = m_eTargetScene == SCENE_START;
    // Starts with one dot; the first step, 0.3 s later, falls back to none.
    Label* label = Label::createWithTTF(kLoadingTexts[1], kFont, title ? 32 : 24);
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    label->setPosition(title ? Vec2(320, 480) : Vec2(320, origin.y + 130));
    addChild(label, kTextZ);
    // Runs on the label itself, so the repetition ends with the label it changes.
    label->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kDotSeconds), CallFunc::create([this, label] { Loading(label); }))));
    if (title) return;

    std::string tip = kTips[CConfig::GetInstance()->GetRandom(0, 13)];
    // Changes the local copy; the shared kTips stay as written.
    for (char& c : tip) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Leaves 40 units free across the screen: a visible width of 640 gives a text box of 600, in
    // which longer tips wrap.
    const float width = Director::getInstance()->getVisibleSize().width - 40;
    Label* tipLabel = Label::createWithTTF(tip, kFont, 32, Size(width, 160), TextHAlignment::CENTER,
                                           TextVAlignment::CENTER);
    tipLabel->setPosition(320, 430);
    addChild(tipLabel, kTipZ);
}

void UILoadingScene::Loading(Node* node) {
    auto* label = dynamic_cast<Label*>(node);
    if (!label) return;
    // Counts 1 to 4 and shows entries 0 to 3: the fourth step shows "LOADING..." and resets the
    // phase to 0, so a cycle takes 4 times 0.3 s, or 1.2 s.
    ++m_iDotNum;
    label->setString(kLoadingTexts[(m_iDotNum - 1) % 4]);
    if (m_iDotNum >= 4) m_iDotNum = 0;
}
