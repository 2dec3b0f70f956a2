// The level table of CConfig: the star thresholds of all levels, read at start, and the row of the
// level being started. Every cell reads as an integer (an empty or missing cell as 0); level n is
// row n + 1, rows 0 and 1 being the table's head.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "resources/CConfig.h"
#include "resources/GCCsvHelper.h"

using namespace engine;

namespace {

const char* const kLevelTable = "levels/Ani_Num.csv";
constexpr int kLevelCount = 250;
constexpr int kColJsonId = 1;
constexpr int kColCol2 = 2;
constexpr int kColTheme = 3;
constexpr int kColGoal = 4;
constexpr int kColTimeLimit = 5;
constexpr int kColPosIds = 6;
constexpr int kColPosSkip = 7;
constexpr int kColStar1 = 8;
constexpr int kColStar2 = 9;
constexpr int kColStar3 = 10;
constexpr int kColNewAniDelay = 11;
constexpr int kColNewAniInterval = 12;
constexpr int kColFirstSpecies = 13;
// Levels start a few creatures of a species; a broken table asking for thousands would make the
// level unplayable (every frame steps every creature).
constexpr int kMaxCreaturesOfASpecies = 20;

// The numbers of a cell like "2_4"; "0" stands for none, and empty pieces are dropped.
std::vector<int> indexList(const char* text) {
    std::vector<int> indexes;
    const std::string joined(text);
    if (joined == "0") return indexes;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t end = joined.find('_', start);
        if (end == std::string::npos) end = joined.size();
        if (end > start) indexes.push_back(std::atoi(joined.substr(start, end - start).c_str()));
        start = end + 1;
    }
    return indexes;
}

bool contains(const std::vector<int>& list, int value) {
    for (int item : list) {
        if (item == value) return true;
    }
    return false;
}

}  // namespace

const GCCsvHelper& CConfig::levelTable() {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(kLevelTable);
    std::error_code error;
    const std::uintmax_t size = path.empty() ? 0 : std::filesystem::file_size(path, error);
    const std::filesystem::file_time_type modified =
        path.empty() ? std::filesystem::file_time_type() : std::filesystem::last_write_time(path, error);
    if (!m_pLevelTable || m_pLevelTable->path != path || m_pLevelTable->size != size ||
        m_pLevelTable->modified != modified) {
        m_pLevelTable = std::make_unique<KeptTable>();
        m_pLevelTable->path = path;
        m_pLevelTable->size = size;
        m_pLevelTable->modified = modified;
        m_pLevelTable->table.openAndResolveFile(kLevelTable);
    }
    return m_pLevelTable->table;
}

void CConfig::OnLoadAllLevelDatas() {
    m_vStar1Scores.clear();
    m_vStar2Scores.clear();
    m_vStar3Scores.clear();
    m_vTimedLevels.clear();
    const GCCsvHelper& table = levelTable();
    for (int level = 1; level <= kLevelCount; ++level) {
        const int row = level + 1;
        m_vStar1Scores.push_back(table.getInt(row, kColStar1));
        m_vStar2Scores.push_back(table.getInt(row, kColStar2));
        m_vStar3Scores.push_back(table.getInt(row, kColStar3));
        if (table.getInt(row, kColTimeLimit) > 0) m_vTimedLevels.push_back(level);
    }
    log("CConfig: %d levels, %d with a time limit", kLevelCount, static_cast<int>(m_vTimedLevels.size()));
}

int CConfig::GetLevelTheme(int level) {
    return levelTable().getInt(level + 1, kColTheme);
}

int CConfig::GetLevelStarByScore(int level, int score) {
    if (level < 1 || level > kLevelCount || score < 1) return 0;
    const std::size_t index = static_cast<std::size_t>(level - 1);
    // The thresholds are built at start; a store without them earns no stars.
    if (index >= m_vStar1Scores.size() || index >= m_vStar2Scores.size() || index >= m_vStar3Scores.size()) {
        return 0;
    }
    if (score >= m_vStar3Scores[index]) return 3;
    if (score >= m_vStar2Scores[index]) return 2;
    if (score >= m_vStar1Scores[index]) return 1;
    return 0;
}

void CConfig::GetCsvForAniNum(int row) {
    m_vAniStartPoints.clear();
    m_vAniPosIds.clear();
    m_vAniPosSkip.clear();
    const GCCsvHelper& table = levelTable();

    m_iLevelJsonId = table.getInt(row, kColJsonId);
    m_iLevelCol2 = table.getInt(row, kColCol2);
    m_iLevelTheme = table.getInt(row, kColTheme);
    m_fLevelGoal = static_cast<float>(table.getInt(row, kColGoal)) / 100.0f;
    m_iLevelTimeLimit = m_iGameMode == ENM_MODE_ARCADE ? 0 : table.getInt(row, kColTimeLimit);
    m_iNewAniDelay = table.getInt(row, kColNewAniDelay);
    m_iNewAniInterval = table.getInt(row, kColNewAniInterval);
    m_iStarScore1 = table.getInt(row, kColStar1);
    m_iStarScore2 = table.getInt(row, kColStar2);
    m_iStarScore3 = table.getInt(row, kColStar3);
    m_vAniPosIds = indexList(table.getData(row, kColPosIds));
    m_vAniPosSkip = indexList(table.getData(row, kColPosSkip));

    // Points left out only count when the row names no points to use.
    if (m_vAniPosIds.empty() && !m_vAniPosSkip.empty()) {
        for (std::size_t i = 0; i < m_vZuobiaoPoints.size(); ++i) {
            if (!contains(m_vAniPosSkip, static_cast<int>(i)))
                m_vAniStartPoints.push_back(m_vZuobiaoPoints[i]);
        }
    } else {
        m_vAniStartPoints = m_vZuobiaoPoints;
    }

    m_vAniCounts.clear();
    for (int col = kColFirstSpecies; col < table.getColLength(); ++col) {
        int count = table.getInt(row, col);
        if (count > kMaxCreaturesOfASpecies) {
            log("CConfig: row %d asks for %d creatures of species %d; %d are made", row, count,
                col - kColFirstSpecies + 1, kMaxCreaturesOfASpecies);
            count = kMaxCreaturesOfASpecies;
        }
        m_vAniCounts.push_back(count);
    }
}
