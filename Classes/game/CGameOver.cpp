// The older result screen.
#include "game/CGameOver.h"

#include "GameApplication.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "resources/CConfig.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {
constexpr int kOverScene = 4;
// The coins' label stands right-aligned at this height.
constexpr float kCoinsY = 386;
constexpr int kSecondsPerDay = 24 * 3600;

// The seconds the level has run: the level's start is a time of day, so a level that went past
// midnight has begun on the day before.
int levelSeconds() {
    const int seconds = GameApplication::timeNow() - CConfig::GetInstance()->m_iLevelStartTime;
    return seconds < 0 ? seconds + kSecondsPerDay : seconds;
}
}  // namespace

Scene* CGameOver::createScene() {
    Scene* scene = Scene::create();
    if (CGameOver* layer = create()) scene->addChild(layer);
    return scene;
}

CGameOver* CGameOver::create() {
    return createWithInit(new CGameOver());
}

bool CGameOver::init() {
    if (!initEndScreen(kOverScene)) return false;
    LoadGameOverInterface();
    TouchTheRegistered();
    return true;
}

void CGameOver::LoadGameOverInterface() {
    buildBase("Images/gameover_bg.png");
    const Size window = Director::getInstance()->getWinSize();
    if (m_pBackground) {
        if (Sprite* boat = Sprite::create("Images/gameover_chuan.png")) {
            boat->setPosition(Vec2(window.width / 2, window.height / 2 - 10));
            m_pBackground->addChild(boat, 3);
            ShowTime(boat);
        }
        bowen(0, 0, 0);
        bowen(-40, -40, 0.4f);
        bowen(-80, -80, 0.7f);
        AnimalCheese(1, Vec2(140, 750));
        AnimalCheese(3, Vec2(300, 750));
        AnimalCheese(5, Vec2(500, 700));
    }
    CBuyLayer::GetInstance()->InitMyBtn(this, false);
}

void CGameOver::bowen(float x, float y, float delay) {
    Sprite* wave = Sprite::create("Images/gameover_bolang.png");
    if (!wave || !m_pBackground) return;
    wave->setAnchorPoint(Vec2::ZERO);
    wave->setPosition(Vec2(x, y));
    m_pBackground->addChild(wave, 4);
    wave->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(delay), MoveBy::create(1, Vec2(0, -20)), MoveBy::create(1, Vec2(0, 20)))));
}

void CGameOver::ShowTime(Node* boat) {
    const CConfig* config = CConfig::GetInstance();
    const int level = config->m_iCurrentLevel - 1;
    const float levelX = level >= 100 ? 300 : level >= 10 ? 313 : 320;
    showLabel(boat, Vec2(levelX, 545), 16.0f / 17, Color3B::WHITE, formatString("%d", level));
    showLabel(boat, Vec2(322, kCoinsY), 1.07f, Color3B::YELLOW, formatString("%d", config->m_iJinbiUpCount));
    showLabel(boat, Vec2(345, 313), 14.0f / 17, Color3B::WHITE, formatString("%d s", levelSeconds()));
    showLabel(boat, Vec2(385, 245), 14.0f / 17, Color3B::WHITE, formatString("%d", config->m_iCutCount));
}

void CGameOver::showLabel(Node* parent, Vec2 position, float scale, Color3B colour, const std::string& text) {
    Label* label = Label::createWithBMFont("plist/velmarinto.fnt", text);
    if (!label || !parent) return;
    label->setAnchorPoint(position.y == kCoinsY ? Vec2(1, 0.5f) : Vec2(0, 0.5f));
    label->setColor(colour);
    label->setScale(scale);
    label->setPosition(position);
    parent->addChild(label, 2);
}

void CGameOver::AnimalCheese(int n, Vec2 position) {
    ArmatureDataManager::getInstance()->addArmatureFileInfo(formatString("Animal/ani_jump%d.ExportJson", n));
    Armature* creature = Armature::create(formatString("ani_jump%d", n));
    if (!creature->hasData()) return;  // the create logged it
    creature->setPosition(position);
    m_pBackground->addChild(creature, 1);
    creature->getAnimation()->playWithIndex(3, 0, 1);
}
