#pragma once
// Props used from the in-game bar on a running game scene: the bar unlocked and stocked, the prop
// tapped as a player does (the bag opened, then the prop's button). Levels are those of
// tests/fixtures/props (its README), then of the creature and game-scene fixtures.

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "shop/CBuyLayer.h"
#include "tests/Classes/creatures/creature_fixture.h"

namespace props_testing {

// Levels of tests/fixtures/props.
constexpr int kOneSheepLevel = 3;
constexpr int kRespawnLevel = 4;
constexpr int kTwoTrainsLevel = 5;
constexpr int kTimedLevel = 6;
constexpr int kSixSheepLevel = 7;
constexpr int kSteelLevel = 8;  // world x 120..520, y 220..780, steel along the top
constexpr int kInnerSidesLevel = 9;

class PropTest : public creature_testing::CreatureTest {
  protected:
    void SetUp() override {
        CreatureTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(PLATECUT_FIXTURES) + "/props", std::string(PLATECUT_FIXTURES) + "/creatures",
             std::string(PLATECUT_FIXTURES) + "/game", PLATECUT_RESOURCES});
        CBuyLayer::DestroyInstance();
        CSNSManager::GetInstance()->GetMySelf()->m_iMaxLevel = 60;
    }
    void TearDown() override {
        CBuyLayer::DestroyInstance();
        CreatureTest::TearDown();
    }

    // Runs classic level `level` with five of each prop in stock.
    HelloWorld* play(int level) {
        config()->m_bSoundOn = true;
        config()->m_vPropNum = {5, 5, 5, 0};
        HelloWorld* layer = startLevel(level);
        engine::AudioEngine::getInstance()->clearCalls();
        return layer;
    }

    // Opens the bag and waits for its buttons.
    void openBag() {
        harness().tap(CBuyLayer::GetInstance()->GetBagArm()->getPosition());
        harness().advance(1.0f);
    }
    // Taps prop `index` (ENMPropType) of the open bag: the game gets the prop as the tap ends.
    void tapProp(int index) {
        harness().tap(CBuyLayer::GetInstance()->GetPropBtns().at(static_cast<size_t>(index))->getPosition());
    }
    void useProp(int index) {
        openBag();
        tapProp(index);
    }
};

}  // namespace props_testing
