#pragma once
// A won level through its cut on the square level of tests/fixtures/game, with the player's own
// record, the lives, and the result panel the win opens (three nodes named "success" under the
// running scene).

#include "CLifeValueManager.h"
#include "engine/ui/helper.h"
#include "engine/ui/text.h"
#include "net/CSNSManager.h"
#include "net/CUser.h"
#include "tests/Classes/fail/fail_fixture.h"

namespace success_testing {

class SuccessTest : public fail_testing::FailTest {
  protected:
    // Wins the square level (goal 0.6) with one cut of half the plate; `score` is the level's
    // score before the cut's own points (15000 for half the plate). The level has ended; its panel
    // opens 1 s later.
    HelloWorld* winSquare(int score = 0) {
        HelloWorld* layer = start(game_testing::kSquareLevel);
        config()->m_fLevelGoal = 0.6f;
        layer->m_iScore = score;
        addCreature(layer, engine::Vec2(500, 500));
        drag({engine::Vec2(320, 900), engine::Vec2(320, 100)});
        harness().advance(1.0f);
        return layer;
    }
    // Runs stage `index` (0-based) of an arcade run of `stages` square levels, the run total so far
    // `total`.
    HelloWorld* arcadeStage(int stages, int index, int total) {
        config()->m_iGameMode = ENM_MODE_ARCADE;
        config()->m_vArcadeLevels.assign(static_cast<size_t>(stages), game_testing::kSquareLevel);
        config()->m_iArcadeIndex = index;
        config()->m_iArcadeScore = total;
        config()->m_bSoundOn = true;
        HelloWorld* layer = runGameScene();
        config()->m_fLevelGoal = 0.6f;
        return layer;
    }
    // Wins the running square level with one cut of half the plate (15000 points); the level ends
    // as the cut settles, 0.8 s later.
    void winByCut(HelloWorld* layer) {
        addCreature(layer, engine::Vec2(500, 500));
        drag({engine::Vec2(320, 900), engine::Vec2(320, 100)});
        harness().advance(0.9f);
    }
    CUser* me() { return CSNSManager::GetInstance()->GetMySelf(); }
    CLifeValueManager* lives() { return CLifeValueManager::getInstance(); }

    // Runs frames until the result panel is open (at most 10 s of game time); whether it is.
    bool untilPanel() {
        for (int frame = 0; frame < 600 && !panel(); ++frame) harness().frame();
        return panel() != nullptr;
    }
    // The open result panel, or null.
    static engine::Node* panel() { return HelloWorld::resultPanel(); }
    // The text of the panel's label widget `name` ("" without one).
    static std::string panelText(const char* name) {
        auto* label = dynamic_cast<engine::ui::LabelWidget*>(
            panel() ? engine::ui::seekNodeByName(panel(), name) : nullptr);
        return label ? label->getString() : "";
    }
    static bool panelShows(const std::string& name) {
        engine::Node* node = panel() ? engine::ui::seekNodeByName(panel(), name) : nullptr;
        return node && node->isVisible();
    }
};

}  // namespace success_testing
