/*
 * Turns what changed in the running game layer between two calls into printable lines. afterFrame
 * compares the layer's counters, flags and props with the copies that remember took on the call
 * before, appends its lines, then refreshes the copies. A layer seen for the first time is only
 * remembered and prints nothing. The result line has a flag of its own, which holds it to one per
 * layer. Changes that fall between two calls merge, so it belongs after each frame.
 */
#include "desktop/game_report.h"

#include "engine/base/log.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

namespace host {

namespace {

// The props by their index in the stock.
const char* const kPropNames[] = {"saw", "balloon", "hourglass"};

const char* propName(size_t index) {
    return index < sizeof(kPropNames) / sizeof(kPropNames[0]) ? kPropNames[index] : "prop";
}

// The pause menu is open: play stopped under its overlay, neither ended nor waiting for a revival.
bool pauseMenuOpen(const HelloWorld* layer) {
    return !layer->m_bPlaying && !layer->m_bWaitTapToPlay && layer->getChildByName("tapToPlay");
}

}  // namespace

void GameReport::remember(const HelloWorld* layer) {
    m_keptArea = layer->m_fLastKeptArea;
    m_steelHits = layer->m_iSteelHits;
    m_refusedChords = layer->m_iRefusedChords;
    // Kept only for comparison and never dereferenced, so it may outlive the creature.
    m_deadAnimal = layer->m_pDeadAnimal.get();
    m_paused = pauseMenuOpen(layer);
    m_revived = layer->m_bWaitTapToPlay;
    m_props = CConfig::GetInstance()->m_vPropNum;
}

std::string GameReport::afterFrame(const HelloWorld* layer) {
    // Also taken when the layer goes away: null becomes the remembered layer and remember, which
    // reads through the pointer, is skipped.
    if (layer != m_layer) {
        m_layer = layer;
        m_resultTold = false;
        if (layer) remember(layer);
        return "";
    }
    if (!layer) return "";
    const int level = layer->m_iLevelId;
    std::string lines;
    // The kept area is counted anew when a cut settles, and only then.
    if (layer->m_fLastKeptArea != m_keptArea) {
        // With 200000 at the start and 150000 kept this gives 75.0; a starting area of zero gives
        // 0 instead of a division by zero.
        const float left = layer->m_fInitArea > 0 ? layer->m_fLastKeptArea * 100 / layer->m_fInitArea : 0;
        lines += engine::formatString("cut: level=%d left=%.1f%% score=%d coins=%d\n", level, left,
                                      layer->m_iScore + layer->m_iArcadeScoreIn, layer->m_iGoldPro);
    }
    if (layer->m_iRefusedChords != m_refusedChords)
        lines += engine::formatString("refused: level=%d %s\n", level, layer->m_szRefusal);
    if (layer->m_iSteelHits != m_steelHits)
        lines += engine::formatString("steel: level=%d the stroke stopped on steel\n", level);
    const engine::Node* dead = layer->m_pDeadAnimal.get();
    if (dead && dead != m_deadAnimal) {
        lines += engine::formatString("through: level=%d the stroke went through a creature of species %d\n",
                                      level, HelloWorld::speciesOf(dead));
    }
    const std::vector<int>& props = CConfig::GetInstance()->m_vPropNum;
    for (size_t i = 0; i < props.size() && i < m_props.size(); ++i) {
        // Only a fall is told: 3 to 2 prints left=2, while a prop gained just updates the copy.
        if (props[i] < m_props[i])
            lines += engine::formatString("prop: level=%d used=%s left=%d\n", level, propName(i), props[i]);
    }
    if (layer->m_bWaitTapToPlay && !m_revived)
        lines += engine::formatString("revived: level=%d play goes on at the next tap\n", level);
    const bool paused = pauseMenuOpen(layer);
    if (paused != m_paused)
        lines += engine::formatString("%s: level=%d\n", paused ? "pause" : "resume", level);
    // Must follow the comparisons above, which would otherwise find no difference. The result
    // below relies on m_resultTold instead.
    remember(layer);

    // A won classic level or a cleared arcade run.
    if (!m_resultTold && (layer->m_iOutcome == 0 || layer->m_iOutcome == 2)) {
        m_resultTold = true;
        const CConfig* config = CConfig::GetInstance();
        const int score = layer->m_iScore + layer->m_iArcadeScoreIn;
        int stars = 0;
        // Each threshold reached adds one star: with 100, 200 and 300, a score of 250 earns two.
        // The arcade part of the printed score does not count here.
        for (int threshold : {config->m_iStarScore1, config->m_iStarScore2, config->m_iStarScore3})
            stars += layer->m_iScore >= threshold;
        // The success panel adds the new stars' coins later; the line tells what the level pays.
        const bool classic = layer->m_iOutcome == 0;
        const int coins = layer->m_iGoldPro + layer->m_iStarGold + (classic ? layer->newStarCoins() : 0);
        lines += engine::formatString("result: level=%d mode=%s outcome=won score=%d stars=%d coins=%d\n",
                                      level, classic ? "classic" : "arcade", score, stars, coins);
    }
    // Skipped once a win has been told, even if this flag is set later.
    if (!m_resultTold && layer->m_bFinalFailure) {
        m_resultTold = true;
        const bool arcade = CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE;
        lines += engine::formatString("result: level=%d mode=%s outcome=failed score=%d stars=0 coins=%d\n",
                                      level, arcade ? "arcade" : "classic",
                                      layer->m_iScore + layer->m_iArcadeScoreIn, layer->m_iGoldPro);
    }
    return lines;
}

}  // namespace host
