// A decoration answers a tap that the stroke handling passed on (it has set the decoration busy):
// silent ones play a movement and count their taps up; sounding ones shake until their last tap,
// which breaks them, pays coins while the level is live, and either recovers them (the lasting
// ones), plays them out or shatters them into fragments. Also the coin burst and the cut spark.
// Main thread only.
#include "SoundManager.h"
#include "engine/actions/ease.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/file_utils.h"
#include "engine/text/label.h"
#include "game/Decorations.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

constexpr int kFragmentZ = 3;
constexpr int kFragmentLooks = 3;
constexpr int kSparkZ = 1000;
constexpr int kIceTheme = 3;

void play(const char* sound) {
    SoundManager::sharedSoundManager()->PlayEffect(sound);
}

// The sounds of a silent decoration's tap number n: one whatever n, one for a plain tap (movement 1)
// and one for every fourth tap (movement 2); null where the decoration has none.
struct SilentSounds {
    const char* name;
    const char* always;
    const char* plain;
    const char* fourth;
};
const SilentSounds kSilentSounds[] = {
    {"mapresource_1_0", "sound/scene2_xianrenzhang.mp3", nullptr, nullptr},
    {"mapresource_4_0", "sound/scene4_fire.mp3", nullptr, nullptr},
    {"mapresource_0_1", "sound/scene1_jingyu.mp3", nullptr, nullptr},
    {"mapresource_0_0", nullptr, "sound/scene1_yezi1.mp3", "sound/scene1_yezi2.mp3"},
    {"mapresource_1_1", nullptr, "sound/scene2_chibang.mp3", "sound/scene2_chibang2.mp3"},
    {"mapresource_3_0", nullptr, "sound/scene3_dianshayu.mp3", "sound/scene3_shayuchuxian.mp3"},
    {"mapresource_2_0", nullptr, "sound/scene5_tengman.mp3", nullptr},  // its fourth plays late
    {"mapresource_2_1", nullptr, "sound/scene5_ani.wav", "sound/scene5_disappear.mp3"},
};
const char* const kLateFourthOf = "mapresource_2_0";
const char* const kLateFourthSound = "sound/scene5_plant.mp3";
constexpr float kLateFourthDelay = 0.5f;

// The sound before an animated decoration's breaking movement.
const char* breakingSound(const std::string& name) {
    if (name == "mapresource_2_8") return "sound/scene3_shayuchuxian.mp3";
    if (name == "mapresource_2_2") return "sound/scene5_yachi.mp3";
    if (name == "mapresource_3_2") return "sound/scene3_songshu.mp3";
    if (name == "mapresource_1_2") return "sound/scene_shanguang.mp3";
    if (name == "mapresource_4_4" || name == "mapresource_4_5") return "sound/scene4_maopao.mp3";
    return nullptr;
}

// A fragment picture of `name` of look j or lower; "" when none exists.
std::string fragmentPicture(const std::string& name, int look) {
    for (; look >= 0; --look) {
        const std::string file = decoration::fragmentFile(name, look);
        if (FileUtils::getInstance()->isFileExist(file)) return file;
    }
    return "";
}

}  // namespace

bool HelloWorld::levelLive() const {
    return m_bFailStop && !m_bLevelOver && m_bWinCheck && !m_bFinalFailure;
}

void HelloWorld::onAnimalClick(Node* button) {
    Node* deco = button ? button->getParent() : nullptr;
    if (!deco) return;
    if (deco->getUserData()) {
        tapSoundingDecoration(deco, button);
    } else {
        tapSilentDecoration(deco, button);
    }
}

void HelloWorld::tapSilentDecoration(Node* deco, Node* button) {
    const int n = button->getTag();
    const std::string& name = deco->getName();
    const bool fourth = n % 4 == 0;
    for (const SilentSounds& sounds : kSilentSounds) {
        if (name != sounds.name) continue;
        if (sounds.always) play(sounds.always);
        if (const char* sound = fourth ? sounds.fourth : sounds.plain) play(sound);
    }
    if (fourth && name == kLateFourthOf) {
        runAction(Sequence::create(DelayTime::create(kLateFourthDelay),
                                   CallFunc::create([] { play(kLateFourthSound); })));
    }
    button->setTag(n + 1);
    playReaction(deco, fourth ? 2 : 1, [](Node* done) {
        static_cast<Armature*>(done)->getAnimation()->playWithIndex(0);
        done->setTag(decoration::kReady);
    });
}

void HelloWorld::tapSoundingDecoration(Node* deco, Node* button) {
    const int left = button->getTag();
    button->setTag(left - 1);
    const std::string name = deco->getName();
    if (left >= 2) {
        const std::string sound = static_cast<const char*>(deco->getUserData());
        if (sound != "boom") play(sound.c_str());
        MoveBy* nudge = MoveBy::create(0.1f, Vec2(2, 0));
        deco->runAction(Repeat::create(Sequence::create(nudge, nudge->reverse()), 3));
        deco->setTag(decoration::kReady);
        return;
    }

    const bool lasting = decoration::isLasting(name);
    // A failure zeroes the level's coins and a won level has counted them: a tap after either pays none.
    if (!lasting && levelLive()) explomScore(deco->getPosition(), 0);
    if (deco->getLocalZOrder() > 2) {
        if (const char* sound = breakingSound(name)) play(sound);
        playReaction(deco, 1, [this, lasting](Node* done) {
            if (lasting) {
                static_cast<Armature*>(done)->getAnimation()->playWithIndex(0);
                done->setTag(decoration::kReady);
                return;
            }
            m_vDecorations.eraseObject(done);
            done->removeFromParentAndCleanup(true);
        });
        return;
    }

    play(m_iTheme == kIceTheme ? "sound/scene3_icebroken.mp3" : "sound/scene4_suilie.mp3");
    const Vec2 at = deco->getPosition();
    RefPtr<Node> keep(deco);
    m_vDecorations.eraseObject(deco);
    deco->removeFromParentAndCleanup(true);
    shatterDecoration(name, at);
}

void HelloWorld::playReaction(Node* deco, int movement, const std::function<void(Node*)>& done) {
    auto* armature = dynamic_cast<Armature*>(deco);
    if (!armature || armature->getAnimation()->getMovementCount() <= movement) {
        // Without the movement no event would ever make it ready again.
        log("HelloWorld: decoration %s has no movement %d", deco->getName().c_str(), movement);
        deco->setTag(decoration::kReady);
        return;
    }
    armature->getAnimation()->setMovementEventCallFunc(
        [done](Armature* played, MovementEventType type, const std::string& /*movement*/) {
            if (type == MovementEventType::START || played->getTag() != decoration::kBusy) return;
            done(played);
        });
    armature->getAnimation()->playWithIndex(movement);
}

void HelloWorld::shatterDecoration(const std::string& name, const Vec2& at) {
    const int fragments = engine::rand() % 5 + 5;
    for (int i = 0; i < fragments; ++i) {
        const std::string picture = fragmentPicture(name, engine::rand() % kFragmentLooks);
        if (picture.empty()) return;
        Sprite* fragment = Sprite::create(picture);
        if (!fragment) return;
        fragment->setPosition(at);
        addChild(fragment, kFragmentZ);
        fragment->setRotation(static_cast<float>(engine::rand() % 100));
        fragment->setScale(static_cast<float>(engine::rand() % 6 + 8) / 10);
        const float dx = static_cast<float>(engine::rand() % 100 - 50);
        const float dy = static_cast<float>(engine::rand() % 100 - 50);
        fragment->runAction(
            Sequence::create(EaseSineOut::create(MoveBy::create(0.4f, Vec2(dx, dy))),
                             CallFuncN::create([this](Node* node) { removeChildOfNode(node); })));
    }
}

void HelloWorld::explomScore(Vec2 position, int coins) {
    const int c = coins > 0 ? coins : engine::rand() % 6 + 5;
    Node* stage = Director::getInstance()->getRunningScene();
    Sprite* coin = Sprite::create("ui_res/coin.png");
    m_iGoldPro += c;
    if (!coin || !stage) return;
    coin->setPosition(position);
    coin->setScale(0.9f);
    stage->addChild(coin);
    play("sound/scene_get.wav");

    Label* label = Label::createWithTTF(formatString("+%d", c), "font.TTF", 40);
    const Size coinSize = coin->getContentSize();
    const float labelWidth = label->getContentSize().width;
    label->setPosition(Vec2(labelWidth / 2 + coinSize.width, coinSize.height / 2));
    coin->addChild(label);
    // Keep the label on the screen: right of the middle the coin makes room for it.
    if (position.x >= 320) {
        coin->setPositionX(position.x - 1.3f * labelWidth);
    } else {
        coin->setAnchorPoint(Vec2(0, 0.5f));
    }
    coin->setOpacity(0);
    coin->runAction(Sequence::create(Spawn::create(FadeIn::create(0.4f), MoveBy::create(0.5f, Vec2(0, 50))),
                                     DelayTime::create(0.8f), RemoveSelf::create()));
}

void HelloWorld::cutObjectEffect(Vec2 position) {
    if (m_bPlaying) play("sound/scene_stone.mp3");
    ArmatureDataManager::getInstance()->addArmatureFileInfo("SceneObjects/ani_cut.ExportJson");
    Armature* spark = Armature::create("ani_cut");
    Node* stage = Director::getInstance()->getRunningScene();
    if (!spark->hasData() || !stage) return;  // nothing would ever remove it
    spark->setPosition(position);
    spark->setScale(0.5f);
    stage->addChild(spark, kSparkZ);
    spark->getAnimation()->setMovementEventCallFunc(
        [](Armature* played, MovementEventType type, const std::string& /*movement*/) {
            if (type != MovementEventType::START) played->removeFromParentAndCleanup(true);
        });
    spark->getAnimation()->playWithIndex(0);
}
