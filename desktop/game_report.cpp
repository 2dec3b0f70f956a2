#include "desktop/game_report.h"

#include "engine/base/log.h"
#include "game/HelloWorld.h"

namespace host {

std::string GameReport::afterFrame(const HelloWorld* layer) {
    if (layer != m_layer) {
        m_layer = layer;
        m_keptArea = layer ? layer->m_fLastKeptArea : 0;
        return "";
    }
    if (!layer || layer->m_fLastKeptArea == m_keptArea) return "";
    // The kept area is counted anew when a cut settles, and only then.
    m_keptArea = layer->m_fLastKeptArea;
    const float left = layer->m_fInitArea > 0 ? m_keptArea * 100 / layer->m_fInitArea : 0;
    return engine::formatString("cut: level=%d left=%.1f%% score=%d coins=%d\n", layer->m_iLevelId, left,
                                layer->m_iScore + layer->m_iArcadeScoreIn, layer->m_iGoldPro);
}

}  // namespace host
