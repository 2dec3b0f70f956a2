// The small scene of the level's theme around the plate: the backdrop at the top and bottom of the
// screen, the decorations the level file places (classic mode), the volcano's eruptions and, in an
// arcade stage of the volcano theme, the lava that jumps about. Taps on decorations are answered in
// HelloWorld_decor_tap.cpp. Main thread only.
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/anim/armature.h"
#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "game/Decorations.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

constexpr int kBackdropZ = 2;
constexpr int kButtonZ = 5;
constexpr int kVolcanoTheme = 4;
const char* const kLavaFile = "Animal/ani_yanjiang.ExportJson";
const char* const kLavaName = "ani_yanjiang";

// The node of one decoration: an armature looping its movement 0, or a still picture; null (logged)
// when its content is missing.
Node* decorationNode(int theme, int id) {
    const std::string name = decoration::nameOf(theme, id);
    if (decoration::isAnimated(theme, id)) {
        ArmatureDataManager::getInstance()->addArmatureFileInfo(decoration::armatureFile(theme, id));
        Armature* armature = Armature::create(name);
        if (!armature->hasData()) return nullptr;  // the create logged it
        armature->getAnimation()->playWithIndex(0);
        return armature;
    }
    return Sprite::create(decoration::pictureFile(theme, id));
}

// The volcano erupts (movement 1) every `period` seconds.
void startEruptions(Node* volcano) {
    const int period = volcano->getTag();
    volcano->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(static_cast<float>(period)), CallFuncN::create([](Node* node) {
                             if (auto* armature = dynamic_cast<Armature*>(node))
                                 armature->getAnimation()->playWithIndex(1);
                         }))));
}

}  // namespace

void HelloWorld::addAnimals() {
    for (int half = 0; half < 2; ++half) {
        Sprite* backdrop = Sprite::create(formatString("res/scene_sprite_%d_%d.png", m_iTheme, half));
        if (!backdrop) continue;
        backdrop->setAnchorPoint(half == 0 ? Vec2(0.5f, 1) : Vec2(0.5f, 0));
        backdrop->setPosition(Vec2(320, half == 0 ? 960 : 0));
        m_pBackLayer->addChild(backdrop, kBackdropZ);
    }
    m_vDecorations.clear();

    CConfig* config = CConfig::GetInstance();
    if (config->m_iGameMode != ENM_MODE_ARCADE) {
        const std::vector<int>& ids = config->m_vSpriteIDs;
        for (size_t i = 0; i < ids.size() && i < m_vSpritePos.size(); ++i)
            addDecoration(m_iTheme, ids[i], m_vSpritePos[i]);
        return;
    }
    if (m_iTheme != kVolcanoTheme) return;
    ArmatureDataManager::getInstance()->addArmatureFileInfo(kLavaFile);
    const int spouts = static_cast<int>(1 + 3 * random01());
    for (int spout = 0; spout < spouts; ++spout) {
        const float delay = static_cast<float>(0.5 + 2 * random01());
        runAction(Sequence::create(DelayTime::create(delay),
                                   CallFunc::create([this] { OnSpawnFireObj(nullptr); })));
    }
}

void HelloWorld::addDecoration(int theme, int id, const Vec2& position) {
    if (decoration::isSkipped(theme, id)) return;
    Node* deco = decorationNode(theme, id);
    if (!deco) {
        log("HelloWorld::addDecoration: no content for %s", decoration::nameOf(theme, id).c_str());
        return;
    }
    deco->setName(decoration::nameOf(theme, id));
    deco->setPosition(position);

    if (decoration::isVolcano(theme, id)) {
        int period = static_cast<int>(10 * random01());
        if (period <= 2) period = 5;
        deco->setTag(period);
        m_pBackLayer->addChild(deco, kBackdropZ);
        startEruptions(deco);
        return;
    }

    deco->setTag(decoration::kReady);
    // The tap sound is static text: the node only points at it.
    deco->setUserData(const_cast<char*>(decoration::tapSound(theme, id)));
    // The button is never shown or pressed: its tag is the decoration's tap counter.
    ui::Button* counter = ui::Button::create("Images/btn_home_1.png");
    counter->setEnabled(false);
    counter->setOpacity(0);
    m_pBackLayer->addChild(deco, decoration::zOf(theme, id));
    deco->addChild(counter, kButtonZ, "button");
    counter->setTag(id > 2 ? engine::rand() % 4 + 2 : 1);
    m_vDecorations.pushBack(deco);
}

void HelloWorld::OnSpawnFireObj(Armature* lava) {
    if (!lava) {
        lava = Armature::create(kLavaName);
        if (!lava->hasData()) return;  // the create logged it
        lava->getAnimation()->setMovementEventCallFunc(
            [this](Armature* armature, MovementEventType type, const std::string& movement) {
                OnSpawnFireAnimationEvent(armature, type, movement);
            });
        m_pBackLayer->addChild(lava, kBackdropZ);
    }
    const float x = static_cast<float>(50 + 640 * random01());
    const float y = static_cast<float>(80 + 880 * random01());
    lava->setPosition(Vec2(x, y));
    lava->getAnimation()->playWithIndex(0);
}

void HelloWorld::OnSpawnFireAnimationEvent(Armature* lava, MovementEventType type,
                                           const std::string& /*movement*/) {
    if (type == MovementEventType::COMPLETE || type == MovementEventType::LOOP_COMPLETE) OnSpawnFireObj(lava);
}

void HelloWorld::HuoshanPen(float /*unused*/) {}
