#include "desktop/game_summary.h"

#include "engine/base/log.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

namespace host {

namespace {
// The result panel's outcome of a lost arcade run.
constexpr int kOutcomeRunLost = 1;
}  // namespace

std::string summaryLine(const HelloWorld* layer) {
    if (!layer) return "summary: no level was played\n";
    const int cuts = CConfig::GetInstance()->m_iCutCount;
    // The kept area is counted at each settled cut; before the first the whole plate stands.
    const float left =
        cuts > 0 && layer->m_fInitArea > 0 ? layer->m_fLastKeptArea * 100 / layer->m_fInitArea : 100;
    // An arcade stage ends the level either way: a lost run is no win.
    const bool failed = layer->m_bFinalFailure || layer->m_iOutcome == kOutcomeRunLost;
    const char* outcome = failed                ? "failed"
                          : layer->m_bLevelOver ? "won"
                          : layer->m_bPlaying   ? "playing"
                                                : "stopped";
    return engine::formatString("summary: level=%d outcome=%s left=%.1f%% cuts=%d creatures=%d of %d\n",
                                layer->m_iLevelId, outcome, left, cuts,
                                static_cast<int>(layer->m_vAnimals.size()), layer->m_iAniCreated);
}

}  // namespace host
