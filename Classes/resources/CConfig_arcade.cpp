// The arcade run of CConfig: a sequence of levels drawn chapter by chapter from
// "levels/endless_mod.csv" (row 0 the head; then id, count, first and last level of the range), each
// chapter's levels in a random order without repeats, chapters in file order.
//
// The draw takes its numbers from the process's one random stream and does not seed it: the host
// seeds that stream once at start, so two draws in the same second differ and a seeded run replays.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"

using namespace engine;

namespace {

const char* const kChapterTable = "levels/endless_mod.csv";
constexpr int kLevelCount = 250;
// Column 0 holds the row's id, which nothing reads: the rows are taken in their order.
constexpr int kColCount = 1;
constexpr int kColFirst = 2;
constexpr int kColLast = 3;

}  // namespace

void CConfig::OnLoadArcadeLevelDatas() {
    m_vArcadeLevels.clear();
    GCCsvHelper table;
    table.openAndResolveFile(kChapterTable);
    std::string drawnIds;
    for (int row = 1; row < table.getRowLength(); ++row) {
        const int count = table.getInt(row, kColCount);
        const int first = table.getInt(row, kColFirst);
        const int last = table.getInt(row, kColLast);
        // A range outside the levels would start levels that have no data.
        if (first < 1 || last > kLevelCount || count > last - first + 1) {
            log("Assert failed: 数据配置有问题！！ (OnLoadArcadeLevelDatas, CConfig_arcade.cpp)");
            continue;
        }
        std::vector<int> candidates;
        for (int id = first; id <= last; ++id) candidates.push_back(id);
        for (int drawn = 0; drawn < count; ++drawn) {
            const long index = engine::lrand48() % static_cast<long>(candidates.size());
            const int id = candidates[static_cast<std::size_t>(index)];
            m_vArcadeLevels.push_back(id);
            candidates.erase(candidates.begin() + index);
            drawnIds += " " + std::to_string(id);
        }
    }
    log("CConfig: arcade run of %d stages:%s", static_cast<int>(m_vArcadeLevels.size()), drawnIds.c_str());
    m_iArcadeIndex = 0;
    m_iArcadeScore = 0;
    m_iArcadeStartGold = m_iJinbiNum;
}

int CConfig::GetCurArcadeLevelID() {
    if (m_iArcadeIndex < 0 || m_iArcadeIndex >= static_cast<int>(m_vArcadeLevels.size())) return -1;
    return m_vArcadeLevels[static_cast<std::size_t>(m_iArcadeIndex)];
}
