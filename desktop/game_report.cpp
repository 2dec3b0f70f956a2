#include "desktop/game_report.h"

#include "engine/base/log.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

namespace host {

std::string GameReport::afterFrame(const HelloWorld* layer) {
    if (layer != m_layer) {
        m_layer = layer;
        m_keptArea = layer ? layer->m_fLastKeptArea : 0;
        m_resultTold = false;
        return "";
    }
    if (!layer) return "";
    std::string lines;
    // The kept area is counted anew when a cut settles, and only then.
    if (layer->m_fLastKeptArea != m_keptArea) {
        m_keptArea = layer->m_fLastKeptArea;
        const float left = layer->m_fInitArea > 0 ? m_keptArea * 100 / layer->m_fInitArea : 0;
        lines += engine::formatString("cut: level=%d left=%.1f%% score=%d coins=%d\n", layer->m_iLevelId,
                                      left, layer->m_iScore + layer->m_iArcadeScoreIn, layer->m_iGoldPro);
    }
    // A won classic level or a cleared arcade run.
    if (!m_resultTold && (layer->m_iOutcome == 0 || layer->m_iOutcome == 2)) {
        m_resultTold = true;
        const CConfig* config = CConfig::GetInstance();
        const int score = layer->m_iScore + layer->m_iArcadeScoreIn;
        int stars = 0;
        for (int threshold : {config->m_iStarScore1, config->m_iStarScore2, config->m_iStarScore3})
            stars += layer->m_iScore >= threshold;
        lines += engine::formatString("result: level=%d mode=%s outcome=won score=%d stars=%d coins=%d\n",
                                      layer->m_iLevelId, layer->m_iOutcome == 2 ? "arcade" : "classic", score,
                                      stars, layer->m_iGoldPro + layer->m_iStarGold);
    }
    if (!m_resultTold && layer->m_bFinalFailure) {
        m_resultTold = true;
        const bool arcade = CConfig::GetInstance()->m_iGameMode == ENM_MODE_ARCADE;
        lines += engine::formatString("result: level=%d mode=%s outcome=failed score=%d stars=0 coins=%d\n",
                                      layer->m_iLevelId, arcade ? "arcade" : "classic",
                                      layer->m_iScore + layer->m_iArcadeScoreIn, layer->m_iGoldPro);
    }
    return lines;
}

}  // namespace host
