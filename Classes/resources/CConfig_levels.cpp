// TEMPORARY STAND-IN, replaced whole by the level-data work: the level loaders of CConfig load
// nothing yet, so the store starts with empty level members.
#include "resources/CConfig.h"

void CConfig::OnLoadLevelData(int /*unused*/, int /*level*/) {}

void CConfig::GetCsvForAniNum(int /*row*/) {}

void CConfig::OnLoadAllLevelDatas() {}

int CConfig::GetLevelStarByScore(int /*level*/, int /*score*/) {
    return 0;
}

void CConfig::OnLoadArcadeLevelDatas() {}

int CConfig::GetCurArcadeLevelID() {
    return -1;
}
