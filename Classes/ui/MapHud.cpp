/*
 * Builds and refreshes the life and gold readouts of a map screen and plays the sequence that
 * leads into the game. Build hands its labels to the caller, who passes them back to Tick; they
 * belong to the icons, so they must not be used after the layer is gone. The numbers are read from
 * CLifeValueManager and CConfig. SpendLife is separate from RunStart, which takes no life itself
 * and leaves any last work to the caller's beforeLeave.
 */
#include "ui/MapHud.h"

#include <string>

#include "CLifeValueManager.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/action.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/base/log.h"
#include "engine/base/ref_ptr.h"
#include "engine/render/animate.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/transition.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "resources/CConfig.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr const char* kFont = "font.TTF";
constexpr const char* kLifeIcon = "ui_facebook/ui_icon_life.png";
constexpr int kLabelZ = 10;
constexpr int kEffectZ = 10;
constexpr float kIconScale = 0.8f;
constexpr float kFadeSeconds = 1.0f;

// A label with its black shadow, anchored at its middle-left point unless `centred`.
Label* hudLabel(const std::string& text, float size, bool centred) {
    Label* label = Label::createWithTTF(text, kFont, size);
    // Falls back to an empty label when the font cannot be used, so the callers need no null test;
    // the text is then set again for that case.
    if (!label) label = Label::create();
    label->setString(text);
    label->enableShadow(Color4B::BLACK, Size(2, -2), 0);
    if (!centred) label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

Sprite* icon(const char* file) {
    Sprite* sprite = Sprite::create(file);
    // A missing picture gives an empty sprite, so the labels still have a parent to hang on.
    if (!sprite) sprite = Sprite::create();
    sprite->setScale(kIconScale);
    return sprite;
}
}  // namespace

MapHud::Labels MapHud::Build(Node* layer, const Vec2& at, float timerOffset) {
    Labels labels;
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    Sprite* lifeIcon = icon(kLifeIcon);
    lifeIcon->setPosition(at);
    layer->addChild(lifeIcon, 1);
    const Size lifeSize = lifeIcon->getContentSize();
    labels.life = hudLabel(formatString("%d", lives->m_iCurLifeValue), 35, false);
    labels.life->setTextColor(Color4B(255, 129, 121, 255));
    // The label is a child of the icon, so this is the icon's own right edge at half height, and
    // the icon's 0.8 scale applies to the text too.
    labels.life->setPosition(lifeSize.width, lifeSize.height / 2);
    lifeIcon->addChild(labels.life, kLabelZ);
    labels.lifeTime = hudLabel("00:00", 30, true);
    // The offset is also in icon units: a timerOffset of 100 puts the timer 80 layer units to the
    // right.
    labels.lifeTime->setPosition(labels.life->getPosition() + Vec2(timerOffset, 0));
    lifeIcon->addChild(labels.lifeTime, kLabelZ);
    // Starts the countdown only when none is running, so opening the map again does not restart
    // it.
    if (lives->m_tStartTime == 0) lives->StartTime();

    Sprite* goldIcon = icon("ui_facebook/ui_icon_gold.png");
    // Directly below the life icon by its scaled height: a picture 50 high puts the gold 40 lower.
    goldIcon->setPosition(at.x, at.y - kIconScale * lifeSize.height);
    layer->addChild(goldIcon, 1);
    const Size goldSize = goldIcon->getContentSize();
    labels.gold = hudLabel(formatString("%d", CConfig::GetInstance()->m_iJinbiNum), 35, false);
    labels.gold->setPosition(goldSize.width, goldSize.height / 2);
    goldIcon->addChild(labels.gold, kLabelZ);
    return labels;
}

void MapHud::Tick(const Labels& labels) {
    if (!labels.life || !labels.lifeTime) return;
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    // Called before the life count is read, so both labels show the state after the update. 125
    // seconds read "02:05".
    const int seconds = lives->UpdateTime();
    labels.lifeTime->setString(formatString("%02d:%02d", seconds / 60, seconds % 60));
    labels.life->setString(formatString("%02d", lives->m_iCurLifeValue));
    labels.lifeTime->setVisible(lives->m_iCurLifeValue < CLifeValueManager::kMaxLives);
}

// There is no test for zero, so the caller must make sure a life is left. The flag and the count
// are both changed before onSaveData, so the save sees them together.
void MapHud::SpendLife() {
    CLifeValueManager* lives = CLifeValueManager::getInstance();
    lives->m_bExpendPending = true;
    --lives->m_iCurLifeValue;
    lives->onSaveData();
    CConfig* config = CConfig::GetInstance();
    config->m_vDrawPoints.clear();
    config->m_vGangbanPoints.clear();
}

void MapHud::RunStart(Node* screen, ui::Button* play, const Vec2& iconAt, const Vec2& splashTarget,
                      const std::function<void()>& beforeLeave) {
    Sprite* lifeIcon = Sprite::create(kLifeIcon);
    if (!lifeIcon) lifeIcon = Sprite::create();
    lifeIcon->setPosition(iconAt);
    screen->addChild(lifeIcon, kEffectZ);
    // Held by a counted reference that the blink step copies, because that step runs over a second
    // later. A null `play` is allowed and only skips the border.
    RefPtr<ui::Button> button(play);

    auto burst = [screen, splashTarget](Node* iconNode) {
        SoundManager::sharedSoundManager()->PlayEffect("sound/menu_start.mp3");
        // Hidden and not removed: this icon runs the whole sequence, and removing it would stop
        // the blink and the change of scene.
        iconNode->setVisible(false);
        const Vec2 from = iconNode->getPosition();
        if (Sprite* sparkle = Sprite::create("res/ani_life_1.png")) {
            sparkle->setPosition(from);
            screen->addChild(sparkle, kEffectZ);
            Animation* frames = Animation::create();
            for (const char* file : {"res/ani_life_1.png", "res/ani_life_2.png", "res/ani_life_3.png"})
                frames->addSpriteFrameWithFile(file);
            frames->setDelayPerUnit(0.1f);
            // Three frames of 0.1 s each, then the sparkle removes itself.
            sparkle->runAction(Sequence::create(Animate::create(frames), RemoveSelf::create()));
        }
        CLifeValueManager::getInstance()->AnimateSplashExpend(screen, from, splashTarget, 500,
                                                              "res/pixel_life.png", "res/pixel_life1.png", 6);
    };
    auto blink = [button]() {
        if (!button) return;
        Sprite* border = Sprite::create("ui_res/btn_next_border.png");
        if (!border) return;
        const Size& size = button->getContentSize();
        // The border is the button's child, so half the button's size is its centre: (100, 40) for
        // a 200 by 80 button.
        border->setPosition(size.width / 2, size.height / 2);
        button->addChild(border);
        border->runAction(
            RepeatForever::create(Sequence::create(FadeOut::create(0.1f), FadeIn::create(0.1f))));
    };
    auto leave = [beforeLeave]() {
        // The caller's hook may be empty. It runs first, so what it changes is in place when the
        // level data is loaded and the loading scene is built.
        if (beforeLeave) beforeLeave();
        CConfig::GetInstance()->OnLoadArcadeLevelDatas();
        NativeUtils::requestBannerAd();
        Director::getInstance()->replaceScene(
            TransitionFade::create(kFadeSeconds, UILoadingScene::CreateScene(SCENE_GAME), Color3B::WHITE));
    };
    // The two scalings end at 0.6 s, when the burst plays; the border starts to blink at 1.2 s and
    // the scene changes at 2.0 s. The lambdas use `screen` as a bare pointer, which holds because
    // the icon running them is its child.
    lifeIcon->runAction(Sequence::create(
        EaseIn::create(ScaleTo::create(0.3f, 1.5f), 0.3f), EaseIn::create(ScaleTo::create(0.3f, 1.0f), 0.3f),
        CallFuncN::create(burst), DelayTime::create(0.6f), CallFunc::create(blink), DelayTime::create(0.8f),
        CallFunc::create(leave)));
}
