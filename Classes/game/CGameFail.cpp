// The older failure screen.
#include "game/CGameFail.h"

#include "NativeUtils.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {

constexpr int kAdsEvery = 5;
constexpr int kFailScene = 3;
const char* const kSheet = "plist/game_over.plist";
constexpr float kRippleSeconds = 1.99f;
constexpr float kRippleReset = 0.01f;

// The sprite frame `name` at `at`, or null (logged) when the sheet has no such frame.
Sprite* frameSprite(Node* parent, const std::string& name, const Vec2& at, float scale, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(name);
    if (!sprite || !parent) return nullptr;
    sprite->setPosition(at);
    sprite->setScale(scale);
    parent->addChild(sprite, z);
    return sprite;
}

}  // namespace

Scene* CGameFail::createScene() {
    Scene* scene = Scene::create();
    if (CGameFail* layer = create()) scene->addChild(layer);
    return scene;
}

CGameFail* CGameFail::create() {
    return createWithInit(new CGameFail());
}

bool CGameFail::init() {
    if (!initEndScreen(kFailScene)) return false;
    CConfig* config = CConfig::GetInstance();
    if (++config->m_iFailAdCounter >= kAdsEvery) {
        config->m_iFailAdCounter = 0;
        NativeUtils::showAds(true);
    }
    LoadGameOverInterface();
    TouchTheRegistered();
    return true;
}

void CGameFail::LoadGameOverInterface() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    buildBase("Images/game_loading_bg_1.png");
    if (m_pBackground) CBuyLayer::GetInstance()->InitBackGroundFail(m_pBackground);

    const Size window = Director::getInstance()->getWinSize();
    const Vec2 centre(window.width / 2, window.height / 2);
    if (Sprite* island = Sprite::create("Images/over_failed_xdao.png")) {
        island->setPosition(centre);
        if (m_pBackground) m_pBackground->addChild(island, 2);
    }
    const Vec2 spot(window.width / 2 + 140, window.height / 2 - 50);
    frameSprite(m_pBackground, "failed_spr_bg.png", spot, 0.8f, 1);

    CConfig* config = CConfig::GetInstance();
    if (config->m_iFailScreenCount == 6) config->m_iFailScreenCount = 7;
    if (config->m_iFailScreenCount != -1) {
        const std::string name = formatString("failed_spr_%d.png", config->m_iFailScreenCount);
        if (Sprite* creature = frameSprite(m_pBackground, name, spot, 1, 4)) {
            creature->runAction(
                RepeatForever::create(Sequence::create(ScaleTo::create(1, 0.95f), ScaleTo::create(1, 1.0f))));
        }
        for (int i = 0; i < 4; ++i) {
            Sprite* ripple = frameSprite(m_pBackground, "game_shuiwen.png", spot, 0.1f, 1);
            if (!ripple) break;
            ripple->runAction(Sequence::create(DelayTime::create(0.5f * static_cast<float>(i)),
                                               CallFuncN::create([this](Node* node) { bowen(node); })));
        }
    }
    CBuyLayer::GetInstance()->InitMyBtn(this, false);
}

void CGameFail::bowen(Node* ripple) {
    ripple->runAction(RepeatForever::create(
        Sequence::create(Spawn::create(ScaleTo::create(kRippleSeconds, 3), FadeOut::create(kRippleSeconds)),
                         Spawn::create(ScaleTo::create(kRippleReset, 0.1f), FadeIn::create(kRippleReset)))));
}

void CGameFail::PlayDie(Node* node) {
    if (auto* armature = dynamic_cast<Armature*>(node)) armature->getAnimation()->playWithIndex(2, 0, 0);
}

void CGameFail::BestScoreAction() {
    if (Sprite* badge = frameSprite(m_pBackground, "game_new.png", Vec2(350, 300), 4.8f, 3)) {
        badge->runAction(Sequence::create(DelayTime::create(0.5f), ScaleBy::create(0.5f, 0.25f)));
    }
}
