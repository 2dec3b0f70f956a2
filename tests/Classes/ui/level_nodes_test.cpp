// The level map's buttons: locks, section pictures, labels and stars, the unlock animation of a new
// level with the marker's flight and what opens when it arrives, and the state kept on the page
// nodes across the maps of a run.
#include <gtest/gtest.h>

#include "engine/anim/armature.h"
#include "engine/anim/particle_system.h"
#include "engine/render/sprite.h"
#include "tests/Classes/ui/level_map_fixture.h"
#include "ui/UIRateDialogLayer.h"

namespace {

using engine::Vec2;

// The tests tell a locked button from a playable one by comparing its normal texture file with
// this path.
constexpr const char* kLock = "LevelMap/xg_btn_weijiesuo.png";

// Reads the level map back from its node tree. A test first writes progress with scored() and the
// config fields, then calls enter(), which builds the map from them. Changes made to the record
// after enter() need another enter() to be seen, which is how the tests below use it.
class LevelNodes : public ui_testing::LevelMapTest {
  protected:
    // Null for a button that shows no number, such as levels 200 and 250, so callers check the
    // result before using it.
    static engine::Node* label(engine::ui::Button* b) { return b->getChildByName("MyLabel"); }

    // Visible stars in the row of `level`'s button; -1 without a row.
    static int starsShown(CSelectLevel* map, int level) {
        // The row's absence and an empty row mean different things: a locked level, or one whose
        // unlock animation is still running, has no row (-1), while a playable level without stars
        // has a row with nothing visible (0).
        engine::Node* row = button(map, level)->getChildByName("star_bg");
        if (!row) return -1;
        int shown = 0;
        for (engine::Node* star : row->getChildren()) shown += star->isVisible();
        return shown;
    }

    // Matched by armature name because the unlock animation is also an armature in the scroll
    // view. Null when the map has no marker.
    static engine::Armature* marker(CSelectLevel* map) {
        for (engine::Node* child : map->m_pScrollView->getChildren()) {
            auto* armature = dynamic_cast<engine::Armature*>(child);
            if (armature && armature->getArmatureName() == "ani_ufo2") return armature;
        }
        return nullptr;
    }

    // Counts direct children of the scroll view that are a T or derive from it; deeper nodes are
    // not searched.
    template <typename T>
    static int countOfKind(CSelectLevel* map) {
        int n = 0;
        for (engine::Node* child : map->m_pScrollView->getChildren()) n += dynamic_cast<T*>(child) != nullptr;
        return n;
    }
};

TEST_F(LevelNodes, ASaveOfTwelveLevelsLocksEveryButtonFromFourteenOn) {
    scored(12);
    CSelectLevel* map = enter();
    for (int level = 1; level <= 250; ++level) {
        engine::ui::Button* b = button(map, level);
        ASSERT_NE(b, nullptr) << level;
        // Twelve scores put level 13 on offer although it has no score itself, so 14 is the first
        // locked one.
        const bool locked = level > 13;
        EXPECT_EQ(b->getNormalTextureFile() == kLock, locked) << level;
        // Buttons without a number have no label to hide, so this check is skipped for them.
        if (engine::Node* l = label(b)) {
            EXPECT_EQ(l->isVisible(), !locked) << level;
        }
        EXPECT_EQ(b->getChildByName("star_bg") != nullptr, !locked) << level;
    }
    EXPECT_EQ(config()->m_iMaxOfferedLevel, 13);
}

TEST_F(LevelNodes, PlayableButtonsShowTheirSectionAndThreeDigitNumbersSmaller) {
    // 249 scores put level 250 on offer too, so every button shows its section picture and none
    // the lock.
    scored(249);
    CSelectLevel* map = enter();
    struct Case {
        int level;
        const char* picture;
        float labelScale;  // 0: the button has no number
    };
    // The levels sit on both sides of each change: 50/51, 100/101 and 200/201 for the section
    // picture, 99/100 for the smaller three-digit number. Levels 200 and 250 have a picture of
    // their own and no number.
    for (const Case& c :
         {Case{1, "LevelMap/xg_btn_caodi.png", 1}, Case{50, "LevelMap/xg_btn_caodi.png", 1},
          Case{51, "LevelMap/xg_btn_shadi.png", 1}, Case{99, "LevelMap/xg_btn_shadi.png", 1},
          Case{100, "LevelMap/xg_btn_shadi.png", 0.85f}, Case{101, "LevelMap/xg_btn_bingchuan.png", 0.85f},
          Case{200, "LevelMap/xg_btn_huoshan_2.png", 0}, Case{201, "LevelMap/xg_btn_conglin.png", 0.85f},
          Case{250, "LevelMap/xg_btn_conglin_2.png", 0}}) {
        engine::ui::Button* b = button(map, c.level);
        EXPECT_EQ(b->getNormalTextureFile(), c.picture) << c.level;
        EXPECT_EQ(b->getPressedTextureFile(), c.picture) << c.level;
        // A label must be present exactly when the case gives a scale, so the scale check below
        // cannot be skipped by a label that is missing by mistake.
        ASSERT_EQ(label(b) != nullptr, c.labelScale > 0) << c.level;
        if (label(b)) {
            EXPECT_FLOAT_EQ(label(b)->getScale(), c.labelScale) << c.level;
        }
    }
}

TEST_F(LevelNodes, StarsFollowTheBestScoreAgainstTheLevelsThresholds) {
    scored(10);
    const int level = 4;
    const int one = config()->m_vStar1Scores[level - 1];
    const int three = config()->m_vStar3Scores[level - 1];
    // The first entry spells out std::pair because the element type is deduced from it. One point
    // under the threshold gives no star, the threshold itself gives the star.
    for (const auto& [score, stars] : {std::pair{0, 0}, {one - 1, 0}, {one, 1}, {three, 3}}) {
        // Scores and thresholds are indexed from zero, so level 4 is at index 3. The score goes in
        // before enter() because the stars are set while the map is built.
        record()->m_vScore[level - 1] = score;
        CSelectLevel* map = enter();
        EXPECT_EQ(starsShown(map, level), stars) << "score " << score;
        EXPECT_EQ(button(map, level)->getChildByName("star_bg")->getPosition(),
                  Vec2(button(map, level)->getContentSize().width / 2, -15));
    }
}

TEST_F(LevelNodes, AButtonLockedByAnEarlierMapOfTheRunIsUnlockedAgainAndTheOfferOnlyRises) {
    scored(20);
    // Called for its effects on the config and the page nodes; the map itself is not needed.
    enter();
    EXPECT_EQ(config()->m_iMaxOfferedLevel, 21);
    scored(4);  // a login to an account with less progress
    CSelectLevel* map = enter();
    // Four scores offer level 5, so 6 is the first level this map locks.
    EXPECT_EQ(button(map, 6)->getNormalTextureFile(), kLock);
    // Still 21 from the first map: less progress locks the buttons but does not lower the highest
    // offer.
    EXPECT_EQ(config()->m_iMaxOfferedLevel, 21);
    scored(20);
    map = enter();
    // Levels 6 to 21 were locked by the second map and must lose the lock picture and get their
    // number back.
    for (int level = 6; level <= 21; ++level) {
        engine::ui::Button* b = button(map, level);
        EXPECT_NE(b->getNormalTextureFile(), kLock) << level;
        if (label(b)) {
            EXPECT_TRUE(label(b)->isVisible()) << level;
        }
    }
    EXPECT_EQ(button(map, 22)->getNormalTextureFile(), kLock);
    EXPECT_EQ(starsShown(map, 6), 0) << "one fresh row, none left from the earlier maps";
    // Counted by name over all children, because getChildByName gives one match and would hide a
    // second row.
    int rows = 0;
    for (engine::Node* child : button(map, 6)->getChildren()) rows += child->getName() == "star_bg";
    EXPECT_EQ(rows, 1);
}

TEST_F(LevelNodes, WithoutANewUnlockTheMarkerHoversOverTheHighestPlayableLevel) {
    scored(7);
    // Differs from the highest playable level 8, so the marker's place shows which of the two it
    // follows.
    config()->m_iCurrentLevel = 3;  // an old level replayed
    CSelectLevel* map = enter();
    engine::Armature* ufo = marker(map);
    ASSERT_NE(ufo, nullptr);
    EXPECT_EQ(ufo->getPosition(), map->GetBottonPos(8) + Vec2(0, 50));
    EXPECT_FLOAT_EQ(ufo->getScale(), 0.5f);
    EXPECT_EQ(ufo->getLocalZOrder(), 200);
    // Longer than the 3.97 s in which the unlock test sees the marker arrive, so a flight started
    // by mistake would show here.
    harness().advance(4.0f);
    EXPECT_EQ(ufo->getPosition(), map->GetBottonPos(8) + Vec2(0, 50));
    EXPECT_EQ(map->getChildByName("xuanguan"), nullptr) << "nothing opens by itself";
}

// The first two fields set the map up; rate is what the test expects to see, not an input.
struct UnlockCase {
    int won;
    bool goOn;  // the player went on to the next level from the result panel
    bool rate;
};

class LevelUnlock : public LevelNodes, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlock, TheNewButtonUnlocksThenTheMarkerFliesAndThePanelAndPromptFollow) {
    const UnlockCase& c = GetParam();
    const int fresh = c.won + 1;
    scored(c.won);
    // These four fields are the state a win leaves for the map: the next level is current, the
    // offer still stands at the level just won, and the two flags ask for the animation and the
    // panel.
    config()->m_iCurrentLevel = fresh;
    config()->m_iMaxOfferedLevel = c.won;
    config()->m_bNewLevelUnlocked = true;
    config()->m_bOpenPrepareOnArrival = c.goOn;
    CSelectLevel* map = enter();
    const Vec2 at = map->GetBottonPos(fresh);

    // The button is already playable on entry; a separate lock picture at the same place covers it
    // until the animation takes it away.
    EXPECT_NE(button(map, fresh)->getNormalTextureFile(), kLock) << "unlocked under its lock picture";
    EXPECT_EQ(config()->m_iMaxOfferedLevel, fresh);
    auto* lock = map->m_pScrollView->getChildByName("weijietutu");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->getPosition(), at);
    EXPECT_EQ(lock->getLocalZOrder(), 189);
    // The star row is added when the lock goes, about two seconds in.
    EXPECT_EQ(starsShown(map, fresh), -1);
    EXPECT_EQ(marker(map)->getPosition(), map->GetBottonPos(c.won) + Vec2(0, 50));

    // Taps wait for the marker: the new level and the top bar's settings.
    harness().tap(onScreen(map, fresh));
    EXPECT_EQ(map->getChildByName("xuanguan"), nullptr);
    harness().tap(Vec2(590, 910));
    EXPECT_FALSE(CBuyLayer::GetInstance()->m_bSetBtnOpen);

    // The clock from here on is 1.02 s for the burst, 1.52 s for the unlock armature, 2.02 s for
    // the lock gone and the stars in, 2.52 s for the armature gone, and 3.97 s for the marker's
    // arrival.
    harness().advance(1.02f);
    EXPECT_EQ(countOfKind<engine::ParticleSystem>(map), 1);
    harness().advance(0.5f);
    engine::Armature* unlock = nullptr;
    for (engine::Node* child : map->m_pScrollView->getChildren()) {
        auto* armature = dynamic_cast<engine::Armature*>(child);
        if (armature && armature->getArmatureName() == "xg_btn_weijiesuo") unlock = armature;
    }
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isVisible());
    harness().advance(0.5f);
    EXPECT_EQ(map->m_pScrollView->getChildByName("weijietutu"), nullptr);
    EXPECT_EQ(starsShown(map, fresh), 0);
    harness().advance(0.5f);
    EXPECT_EQ(countOfKind<engine::Armature>(map), 1) << "only the marker is left";
    EXPECT_TRUE(config()->m_bNewLevelUnlocked) << "until the marker arrives";

    harness().advance(1.45f);  // 3.97 s
    EXPECT_EQ(marker(map)->getPosition(), at + Vec2(0, 50));
    EXPECT_EQ(effectsPlayed("sound/menu_moving.mp3"), 1);
    // Both flags are used up on arrival, also in the cases where no panel was asked for.
    EXPECT_FALSE(config()->m_bNewLevelUnlocked);
    EXPECT_FALSE(config()->m_bOpenPrepareOnArrival);
    engine::Node* panel = map->getChildByName("xuanguan");
    EXPECT_EQ(panel != nullptr, c.goOn);
    auto* rate = childOfKind<UIRateDialogLayer>(map);
    EXPECT_EQ(rate != nullptr, c.rate);
    // At order 20 the prompt lies over the panel at 10; a win of level 20 that goes on shows both
    // at once.
    if (rate) {
        EXPECT_EQ(rate->getLocalZOrder(), 20);
    }
    if (panel) {
        EXPECT_EQ(panel->getLocalZOrder(), 10);
    }
}

// The four cases cover each mix of panel and prompt. The prompt is expected after levels 20 and 40
// and not after 4, whether or not the player went on.
INSTANTIATE_TEST_SUITE_P(Wins, LevelUnlock,
                         ::testing::Values(UnlockCase{4, true, false}, UnlockCase{4, false, false},
                                           UnlockCase{20, true, true}, UnlockCase{40, false, true}));

}  // namespace
