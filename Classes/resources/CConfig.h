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

#include <rapidjson/fwd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CSceneRef.h"
#include "engine/base/geometry.h"
#include "engine/base/vector.h"
#include "engine/scene/layer.h"
#include "resources/GCCsvHelper.h"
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
    // Stores the integer user setting `key`. While the saved coins and prop counts have not been
    // read, those settings are not written: the store is read again instead, and once it can be,
    // the members take the saved values (what was to be written, made from counts that were never
    // read, is dropped).
    void SetDefault(const std::string& key, int value);
    // `n` in decimal.
    std::string IntToString(int n);
    // A uniform integer in a..b (both included when a <= b).
    int GetRandom(int a, int b);
    // A sprite of the texture cached under `file`, else a sprite loaded from the file (null when missing).
    engine::Sprite* createWithtexture(const std::string& file);

    // Popup slide: places `node` at `from` and drops it to `to` in 0.2 s, eased out (rate 0.3).
    static void PopupWindowMoveDown(engine::Node* node, engine::Vec2 from, engine::Vec2 to);
    // The same from just above the design area: (320, content height / 2 + 960).
    static void PopupWindowMoveDown(engine::Node* node, engine::Vec2 to);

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
    // Loads the saved settings: first-run defaults (only into a store that could be read and has no
    // first-run mark; counts already saved there are kept), prop counts, coins and the no-ads flag.
    // Counts and coins that cannot be read start at 0 and are not saved over (SetDefault).
    void OnLoadData();

    // Level data (built with the level files).
    // Loads the current level's shape file and its row of the level table.
    void OnLoadLevelData(int unused, int level);
    // Loads row `row` of the level table into the current-level members.
    void GetCsvForAniNum(int row);
    // Loads the star thresholds and the timed levels of levels 1..250.
    void OnLoadAllLevelDatas();
    // The theme of classic level `level` in the level table (0 when the table lacks it).
    int GetLevelTheme(int level);
    // Stars (0..3) that `score` earns on `level`.
    int GetLevelStarByScore(int level, int score);
    // Draws a new arcade sequence and resets the run.
    void OnLoadArcadeLevelDatas();
    // The level id at `m_iArcadeIndex`, or -1 past the sequence.
    int GetCurArcadeLevelID();

    // Operations that nothing in the game calls; these four do nothing.
    void InitGameScene() {}
    void GetJsonArray(const rapidjson::Document& /*document*/) {}
    void GetJsonArrayTwo(const rapidjson::Document& /*document*/) {}
    void OnSaveUserData() {}
    // Adds a sprite of the sprite frame `frameName` to `node` at (x, y), z 0.
    void InitLanguageSprite(engine::Node* node, float x, float y, const std::string& frameName);
    // Purchase hook: hands `ok` to the prop bar's hook with kind 1.
    void SucceedCallBack(bool ok);

    // UI scale, set at launch.
    float m_fRateUI = 1.0f;
    // Current classic level 1..250 (random at start, 1 on a first run).
    int m_iCurrentLevel = 1;
    // Interstitial counter of the result panels and failures.
    int m_iAdCounter = 0;
    // Share of the plate that may remain for a win.
    float m_fLevelGoal = 0;
    // Visible fraction of the cropped side of the design area, applied to level coordinates.
    float m_fFitScale = 1.0f;
    // Plate outline of the current level.
    std::vector<engine::Vec2> m_vDrawPoints;
    // End points of the current level's steel segments.
    std::vector<engine::Vec2> m_vGangbanPoints;
    // Editor canvas size of the current level.
    engine::Vec2 m_ptDrawCenter;
    // A rewarded video can be shown.
    bool m_bVideoReady = true;
    // Used only by the unreferenced failure screen.
    int m_iFailScreenCount = 1;
    // Music and effects switch (not saved).
    bool m_bSoundOn = true;
    // Screen last entered: 1 title, 2 game scene.
    int m_iSceneId = 0;
    // Coin total, saved under "bestjinbi" by its writers.
    int m_iJinbiNum = 0;
    // The running game layer, or null.
    HelloWorld* m_pGameLayer = nullptr;
    // The game layer recorded at level start for the touch-swallowing layer.
    engine::Node* m_pTouchGameLayer = nullptr;
    // The touch-swallowing layer reopens the revive popup on its next tap.
    bool m_bRevivePanelPending = false;
    // Used only by the unreferenced failure screen.
    int m_iFailAdCounter = 0;
    // Creature start points of the current level, scaled.
    std::vector<engine::Vec2> m_vZuobiaoPoints;
    // Prop counts by ENMPropType (four slots), saved as "prop%d" by their writers.
    std::vector<int> m_vPropNum;
    // What the rewarded video in progress grants (ENMVideoRewardType).
    int m_iVideoReward = ENM_VIDEO_NONE;
    // Time limit of the current level in seconds, 0 = none.
    int m_iLevelTimeLimit = 0;
    // Coins counted up by an older reward; reset at level start.
    int m_iJinbiUpCount = 0;
    // GameApplication::timeNow at level start.
    int m_iLevelStartTime = 0;
    // Accepted cuts of the current level.
    int m_iCutCount = 0;
    // The in-game prop bag is open.
    bool m_bPropBagOpen = false;
    // The touch-swallowing layer removes the unlock tips on its next tap.
    bool m_bNameTipsPending = false;
    bool m_bNameTipPending = false;
    // Number of the current level's shape file.
    int m_iLevelJsonId = 0;
    // Column 2 of the current level's row.
    int m_iLevelCol2 = 0;
    // Theme and map-texture number of the current level.
    int m_iLevelTheme = 0;
    // 3D steel plates of the current level.
    std::vector<RectPos> m_vGangban3D;
    // Decoration ids of the current level.
    std::vector<int> m_vSpriteIDs;
    // Decoration positions of the current level.
    std::vector<engine::Vec2> m_vSpritePoints;
    // Level (or arcade stage) and score of the last finished game.
    int m_iOverLevel = 0;
    int m_iOverScore = 0;
    // The player's earlier world rank on the finished level, -1 unknown.
    int m_iPreRank = 0;
    // Record level and score shown by the rank board.
    int m_iRecordLevel = 0;
    int m_iRecordScore = 0;
    // Creature count per species of the current level (at most 20 each: a larger count is logged).
    std::vector<int> m_vAniCounts;
    // Start-point indexes of the level's row, and those to leave out.
    std::vector<int> m_vAniPosIds;
    std::vector<int> m_vAniPosSkip;
    // Start points left for creatures.
    std::vector<engine::Vec2> m_vAniStartPoints;
    // Seconds before the first extra creature (0 none), and between extra creatures.
    int m_iNewAniDelay = 0;
    int m_iNewAniInterval = 0;
    // 1-, 2- and 3-star scores of the current level.
    int m_iStarScore1 = 0;
    int m_iStarScore2 = 0;
    int m_iStarScore3 = 0;
    // The last win unlocked a new level: the level map plays its unlock animation and flies its
    // marker there, and clears this when the marker arrives.
    bool m_bNewLevelUnlocked = false;
    // Open the prepare panel of the current level when the level map's marker arrives.
    bool m_bOpenPrepareOnArrival = false;
    // Highest level whose button the level map has shown unlocked in this run; only ever raised by
    // the map.
    int m_iMaxOfferedLevel = 0;
    // The top bar's replay started the game scene: the older revive popup's give-up button then goes
    // to the title (and clears it).
    bool m_bReplayFromMenu = false;
    // Levels that have a time limit.
    std::vector<int> m_vTimedLevels;
    // Star thresholds of levels 1..250.
    std::vector<int> m_vStar1Scores;
    std::vector<int> m_vStar2Scores;
    std::vector<int> m_vStar3Scores;
    // 0 classic, 1 arcade (ENMGameMode).
    int m_iGameMode = ENM_MODE_CLASSIC;
    // Level sequence of the arcade run.
    std::vector<int> m_vArcadeLevels;
    // Total score of the running arcade run.
    int m_iArcadeScore = 0;
    // Coins held when the arcade run began.
    int m_iArcadeStartGold = 0;
    // Stage index within m_vArcadeLevels.
    int m_iArcadeIndex = 0;
    // The level-map page nodes preloaded by the loading scene (retained).
    engine::Vector<engine::Node*> m_vLevelNodes;
    // The layer that has the player's attention: the coin-shop panel stands here while it is open
    // and gives back the one it found when it goes. Null once that layer has left the stage.
    CSceneRef<engine::Layer> m_pModalLayer;
    // The coin-shop panel is open.
    bool m_bShopOpen = false;
    // The visible share of the design width (1 without a design area); scales the panel's props.
    float m_fScreenRatio = 1.0f;

  protected:
    CConfig();
    ~CConfig() override = default;

  private:
    // Reads the saved prop counts and coins into the members; false, leaving them as they were,
    // when any of them cannot be read.
    bool LoadSavedCounts();

    // The saved coins and prop counts have been read into the members.
    bool m_bSavedCountsRead = false;

    // The visible fraction of the cropped side of the design area, or 1.
    static float fitScale();
    // The visible share of the design width, or 1.
    static float screenRatio();
    // The level table, read once and kept while the file found for it stays the same one (same
    // path, size and modification time).
    const GCCsvHelper& levelTable();

    struct KeptTable {
        std::string path;
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        GCCsvHelper table;
    };
    std::unique_ptr<KeptTable> m_pLevelTable;
};
