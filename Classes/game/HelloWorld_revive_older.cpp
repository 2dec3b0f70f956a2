// Older forms of the revival that nothing in the game calls any more: a revival with a circular
// reveal of the field, the revive popup's tag-driven buttons and a coin offer panel.
#include "CSwallowTouchLayer.h"
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_animation.h"
#include "engine/base/log.h"
#include "engine/physics/body.h"
#include "engine/render/clipping_node.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/transition.h"
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"
#include "ui/CStartLayer.h"
#include "ui/UILoadingScene.h"

using namespace engine;

namespace {
constexpr int kBlockerZ = 8;
constexpr int kRevivePrice = 1000;
constexpr int kCoinsNeeded = 999;
}  // namespace

// Puts a touch layer over the field, plays the creature's revival and opens a growing hole in a
// dark cover. Play restarts only in the callback at the end of the reveal, which also takes the
// layer away.
void HelloWorld::ContinueGame() {
    IsTimePause(false);
    m_bFailStop = true;
    if (m_pModalLayer) m_pModalLayer->removeFromParent();
    m_pModalLayer = CSwallowTouchLayer::create(0);
    if (!m_pModalLayer) return;
    addChild(m_pModalLayer.get(), kBlockerZ);
    Node* dead = m_pDeadAnimal.get();
    showRebornPose(dead);

    Sprite* hole = Sprite::createWithSpriteFrameName("yuan.png");
    if (!hole) hole = Sprite::create();
    // The hole opens on the creature, or at (320, 480) when there is none.
    hole->setPosition(dead ? dead->getPosition() : Vec2(320, 480));
    hole->setScale(0.4f);
    ClippingNode* reveal = ClippingNode::create(hole);
    // Inverting the clip draws the dark layer everywhere except inside the stencil, and the
    // threshold keeps the sprite's nearly transparent pixels out of the hole.
    reveal->setInverted(true);
    reveal->setAlphaThreshold(0.05f);
    reveal->addChild(LayerColor::create(Color4B(0, 0, 0, 150)));
    m_pModalLayer->addChild(reveal, 5);
    // The action runs on the stencil, so the hole grows and the cover stays still. After 0.5 s it
    // scales from 0.4 by 11 to 4.4 over 0.9 s, which puts the callback at about 1.4 s.
    hole->runAction(
        Sequence::create(DelayTime::create(0.5f), ScaleBy::create(0.9f, 11), CallFunc::create([this] {
                             scheduleUpdate();
                             animailAction();
                             // The creature is checked again here because it may have left
                             // m_vAnimals during the reveal.
                             if (m_pDeadAnimal && m_vAnimals.contains(m_pDeadAnimal.get())) {
                                 if (auto* armature = dynamic_cast<Armature*>(m_pDeadAnimal.get()))
                                     armature->getAnimation()->playWithIndex(0, -1, 1);
                             }
                             if (m_pModalLayer) m_pModalLayer->removeFromParent();
                             m_pModalLayer = nullptr;
                             m_bStrokeArmed = true;
                         })));
}

// Holds the "revive" movement for one second, then enables the body and passes the creature to
// TransForAnimal0. Started from ContinueGame, this finishes before the reveal ends at about 1.4 s,
// so the body is active again when the frame update returns.
void HelloWorld::showRebornPose(Node* creature) {
    if (!creature || !m_vAnimals.contains(creature)) return;
    playCreatureMovement(creature, "revive", false);
    creature->runAction(Sequence::create(DelayTime::create(1.0f), CallFuncN::create([this](Node* node) {
                                             node->stopAllActions();
                                             if (PhysicsBody* body = node->getPhysicsBody())
                                                 body->setEnabled(true);
                                             TransForAnimal0(node, true);
                                         })));
}

void HelloWorld::toContinueGame(Node* /*node*/) {
    removeChildByTag(1988);
    ContinueGame();
}

// Picks the action by the sender's tag; a sender that is no node gets the click sound and nothing
// else.
void HelloWorld::OnBtnClick(Ref* sender) {
    SoundManager::sharedSoundManager()->PlayEffect("sound/menu_click.wav");
    auto* button = dynamic_cast<Node*>(sender);
    if (!button) return;
    CConfig* config = CConfig::GetInstance();
    const bool arcade = config->m_iGameMode == ENM_MODE_ARCADE;
    switch (button->getTag()) {
        case 1050:
            blockTouches(0);
            GameApplication::uMengSend(6, 0, 0, formatString("level_%d", arcade ? 0 : m_iLevelId));
            // The flag serves one exit: it is cleared as it is used, so the next exit goes to the
            // map unless it is set again.
            if (config->m_bReplayFromMenu) {
                config->m_bReplayFromMenu = false;
                fadeOutOfLevel(CStartLayer::createScene());
            } else {
                leaveToMap();
            }
            break;
        case 1051:
            // With the flag false, UnityBackGame stops after it has put up the tap-to-play
            // overlay.
            m_bReviveVideo = false;
            config->m_iVideoReward = ENM_VIDEO_REVIVE;
            NativeUtils::showUnityAds();
            break;
        case 1052:
            playReviveVideoIfReady();
            break;
        case 1054:
            unschedule(schedule_selector(HelloWorld::ShowTime));
            // A balance of exactly 1000 is enough and leaves 0; 999 opens the offer panel instead.
            if (config->m_iJinbiNum <= kCoinsNeeded) {
                // The popup is hidden, not removed, so that BackToHuiFu can show it again.
                if (m_pModalLayer) m_pModalLayer->setVisible(false);
                UnityBtn();
            } else {
                GameApplication::uMengSend(4, 0, 0, formatString("level_%d", m_iLevelId));
                ContinueGame();
                config->m_iJinbiNum -= kRevivePrice;
                // The lowered balance is stored at once under "bestjinbi".
                config->SetDefault("bestjinbi", config->m_iJinbiNum);
            }
            break;
        case 1055:
            SkipToFail(0);
            break;
        default:
            break;
    }
}

// Builds the coin offer that BackToHuiFu closes. The layer's name is what that method removes it
// by, and the pending flag set here is cleared there.
void HelloWorld::UnityBtn() {
    CSwallowTouchLayer* layer = CSwallowTouchLayer::create(128);
    if (!layer) return;
    CConfig* config = CConfig::GetInstance();
    const struct {
        const char* frame;
        Vec2 at;
        const char* name;
    } parts[] = {{"game_revive_animals.png", Vec2(320, 650), "kaixing"},
                 {"game_revive_dhk.png", Vec2(320, 450), "shuoming"}};
    for (const auto& part : parts) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(part.frame);
        // An image is looked up as a sprite frame first and as a file second; if neither exists,
        // that part is left out and the panel still opens.
        if (!sprite) sprite = Sprite::create(formatString("Images/%s", part.frame));
        if (!sprite) continue;
        sprite->setPosition(part.at);
        sprite->setScale(config->m_fFitScale);
        layer->addChild(sprite, 0, part.name);
    }
    addChild(layer, kBlockerZ, "UnityBtn");
    config->m_bRevivePanelPending = true;
    config->m_pTouchGameLayer = this;
}

// Returns from the offer to the revive popup. The count is not reset, so a countdown left at 3
// shows 2 a second later.
void HelloWorld::BackToHuiFu() {
    CConfig::GetInstance()->m_bRevivePanelPending = false;
    removeChildByName("UnityBtn");
    if (m_pModalLayer) m_pModalLayer->setVisible(true);
    schedule(schedule_selector(HelloWorld::ShowTime), 1.0f);
}
