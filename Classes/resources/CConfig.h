#pragma once
// CConfig: the one shared store of the game. Every subsystem reads and writes its members directly:
// UI scale, current level and mode, sound switch, coins and props with their saved copies, the
// rewarded-video state, the loaded level, the star thresholds of the 250 levels, the arcade
// sequence and values that pass between screens. It also offers small helpers (integer settings,
// random numbers, number text, cached sprites) and re-arms the local notifications.
//
// Created by the first GetInstance (at launch, before the first scene) and kept for the life of the
// process; creating it loads the saved settings and the level tables. A value that is saved is
// written to the user settings by whoever changes it. Main thread only.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/vector.h"
#include "engine/scene/layer.h"
#include "resources/RectPos.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class HelloWorld;

// Index of `m_vPropNum` and the digit of the "prop%d" settings.
enum ENMPropType { ENM_PROP_DIANJU = 0, ENM_PROP_QIQIU = 1, ENM_PROP_SHALOU = 2 };
// What a finished rewarded video grants (`m_iVideoReward`).
enum ENMVideoRewardType {
    ENM_VIDEO_NONE = 0,
    ENM_VIDEO_REVIVE = 1,
    ENM_VIDEO_COINSHOP = 2,
    ENM_VIDEO_LIFE = 3,
};
// `m_iGameMode`.
enum ENMGameMode { ENM_MODE_CLASSIC = 0, ENM_MODE_ARCADE = 1 };

class CConfig : public engine::Layer {
  public:
    // The store, constructed on the first call.
    static CConfig* GetInstance();
    // Drops the store so that the next GetInstance builds it afresh (for tests and hosts only).
    static void DestroyInstance();
    // Whether the store exists (without creating it).
    static bool Exists();

    // The UI scale: min(visible width / 640, visible height / 960).
    virtual float getRateUI();
    virtual void setRateUI(float rate);

    // The integer user setting `key`, 0 when absent.
    int ReturnDefault(const std::string& key);
    // Stores the integer user setting `key`.
    void SetDefault(const std::string& key, int value);
    // `n` in decimal.
    std::string IntToString(int n);
    // A uniform integer in a..b (both included when a <= b).
    int GetRandom(int a, int b);
    // A sprite of the texture cached under `file`, else a sprite loaded from the file (null when missing).
    engine::Sprite* createWithtexture(const std::string& file);

    // Sets whether a rewarded video can be shown.
    void IsUnityAdsCanShow(bool canShow);
    // Grants the reward of a rewarded video that was watched to the end, once.
    void UnityAdsLater();
    // Logs the integer setting "CanBuy".
    void CanNotBuy();
    // Re-arms the local notifications 0.01 s from now, on the running scene.
    void pushBegin();
    // Cancels and re-arms the local notifications now.
    void pushHandle();
    // Record level and score 0, previous rank unknown (-1).
    void OnInitGameOverDataInfo();
    // Loads the saved settings: first-run defaults, prop counts, coins and the no-ads flag.
    void OnLoadData();

    // Level data (built with the level files).
    // Loads the current level's shape file and its row of the level table.
    void OnLoadLevelData(int unused, int level);
    // Loads row `row` of the level table into the current-level members.
    void GetCsvForAniNum(int row);
    // Loads the star thresholds and the timed levels of levels 1..250.
    void OnLoadAllLevelDatas();
    // Stars (0..3) that `score` earns on `level`.
    int GetLevelStarByScore(int level, int score);
    // Draws a new arcade sequence and resets the run.
    void OnLoadArcadeLevelDatas();
    // The level id at `m_iArcadeIndex`, or -1 past the sequence.
    int GetCurArcadeLevelID();

    // Operations that nothing in the game calls.
    void InitGameScene() {}
    void OnSaveUserData() {}
    // Adds a sprite of the sprite frame `frameName` to `node` at (x, y), z 0.
    void InitLanguageSprite(engine::Node* node, float x, float y, const std::string& frameName);
    // Purchase hook: hands `ok` to the prop bar's hook with kind 1.
    void SucceedCallBack(bool ok);

    float m_fRateUI = 1.0f;
    int m_iCurrentLevel = 1;
    int m_iAdCounter = 0;
    float m_fLevelGoal = 0;
    float m_fFitScale = 1.0f;
    std::vector<engine::Vec2> m_vDrawPoints;
    std::vector<engine::Vec2> m_vGangbanPoints;
    engine::Vec2 m_ptDrawCenter;
    bool m_bVideoReady = true;
    int m_iFailScreenCount = 1;
    bool m_bSoundOn = true;
    int m_iSceneId = 0;
    int m_iJinbiNum = 0;
    HelloWorld* m_pGameLayer = nullptr;
    engine::Node* m_pTouchGameLayer = nullptr;
    bool m_bRevivePanelPending = false;
    int m_iFailAdCounter = 0;
    std::vector<engine::Vec2> m_vZuobiaoPoints;
    std::vector<int> m_vPropNum;
    int m_iVideoReward = ENM_VIDEO_NONE;
    int m_iLevelTimeLimit = 0;
    int m_iJinbiUpCount = 0;
    int m_iLevelStartTime = 0;
    int m_iCutCount = 0;
    bool m_bPropBagOpen = false;
    bool m_bNameTipsPending = false;
    bool m_bNameTipPending = false;
    int m_iLevelJsonId = 0;
    int m_iLevelCol2 = 0;
    int m_iLevelTheme = 0;
    std::vector<RectPos> m_vGangban3D;
    std::vector<int> m_vSpriteIDs;
    std::vector<engine::Vec2> m_vSpritePoints;
    int m_iOverLevel = 0;
    int m_iOverScore = 0;
    int m_iPreRank = 0;
    int m_iRecordLevel = 0;
    int m_iRecordScore = 0;
    std::vector<int> m_vAniCounts;
    std::vector<int> m_vAniPosIds;
    std::vector<int> m_vAniPosSkip;
    std::vector<engine::Vec2> m_vAniStartPoints;
    int m_iNewAniDelay = 0;
    int m_iNewAniInterval = 0;
    int m_iStarScore1 = 0;
    int m_iStarScore2 = 0;
    int m_iStarScore3 = 0;
    bool m_bUnlockedNext = false;
    bool m_bOpenPrepare = false;
    int m_iMaxMapLevel = 0;
    std::vector<int> m_vTimedLevels;
    std::vector<int> m_vStar1Scores;
    std::vector<int> m_vStar2Scores;
    std::vector<int> m_vStar3Scores;
    int m_iGameMode = ENM_MODE_CLASSIC;
    std::vector<int> m_vArcadeLevels;
    int m_iArcadeScore = 0;
    int m_iArcadeStartGold = 0;
    int m_iArcadeIndex = 0;
    engine::Vector<engine::Node*> m_vLevelNodes;

  protected:
    CConfig();
    ~CConfig() override = default;

  private:
    // The visible fraction of the cropped side of the design area, or 1.
    static float fitScale();
};
