// The level build: the reset of the level state, the level's data turned into plate and world
// coordinates, the builders of outline, creatures, pieces, ring, scenery and help in their order,
// the theme and the music.
#include "GameApplication.h"
#include "NativeUtils.h"
#include "SoundManager.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/draw_node.h"
#include "game/HelloWorld.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

// The plate stands this much higher while the banner shows below it.
constexpr float kBannerLift = 20;
constexpr int kThemeCount = 5;
const Size kDesignSize(640, 960);

const char* const kThemeMusic[kThemeCount] = {
    "sound/grassland.mp3", "sound/desert.mp3", "sound/jungle.mp3", "sound/iceworld.mp3", "sound/volcano.mp3",
};
const char* const kTimedLevelMusic = "sound/hardlevel.mp3";

}  // namespace

void HelloWorld::EveryLevelInit() {
    CConfig* config = CConfig::GetInstance();
    const bool arcade = config->m_iGameMode == ENM_MODE_ARCADE;
    if (!arcade) GameApplication::uMengSend(5, 0, 0, formatString("level_%d", m_iLevelId));

    m_bLevelOver = false;
    m_bPlaneClear = false;
    m_bTimeLimitOn = false;
    m_bWaitTapToPlay = false;
    m_bSlowDown = false;
    m_bSteelOn = true;
    m_vCutAreaHistory.clear();
    m_vAreaHistory.clear();
    m_bCanCut = true;
    m_fRemainArea = 1000000.0f;
    m_bWinCheck = true;
    m_vShapePoints.clear();
    m_vSteelPoints.clear();
    m_vAnimals.clear();
    m_vCutPoints.clear();
    m_vCutEdgeTags.clear();
    m_vCutEdgeIds.clear();
    m_vShapeEdgeIds.clear();
    m_vKeptHalf.clear();
    m_vKeptHalfIds.clear();
    m_vKeptPieces.clear();
    m_pBorderNode->clear();

    config->m_iLevelStartTime = GameApplication::timeNow();
    config->m_iCutCount = 0;

    config->OnLoadLevelData(0, m_iLevelId);
    InitLevelName();

    m_iNextEdgeId = kFirstEdgeId;
    for (const Vec2& point : config->m_vDrawPoints) {
        m_vShapePoints.push_back(levelToPlate(point));
        m_vShapeEdgeIds.push_back(m_iNextEdgeId++);
    }
    for (const Vec2& point : config->m_vGangbanPoints) m_vSteelPoints.push_back(levelToPlate(point));
    m_vSteel3D.clear();
    for (const RectPos& plate : config->m_vGangban3D) {
        RectPos mapped;
        for (int corner = 0; corner < 4; ++corner)
            mapped.m_vCorners[corner] = levelToPlate(plate.m_vCorners[corner]);
        m_vSteel3D.push_back(mapped);
    }

    const float lift = NativeUtils::isAd ? kBannerLift : 0;
    m_vBannerOffset = Vec2(0, -lift);
    const Vec2 canvas = config->m_ptDrawCenter;
    m_ptPlateOrigin = Vec2((kDesignSize.width - canvas.x) / 2, (kDesignSize.height - canvas.y) / 2 + lift);

    m_vSpritePos.clear();
    for (const Vec2& point : config->m_vSpritePoints)
        m_vSpritePos.push_back(levelToPlate(point) + m_ptPlateOrigin);

    initShadow();
    m_vKeptHalfIds.clear();
    InitDrawPoints(m_vShapePoints, m_vShapeEdgeIds);

    InitAllBall();
    InitPhysicEdtorPoint();
    InitProgressBarBottom();
    HuoshanLevel();
    if (!arcade) HelpEveryAnimal();
    HelpLevelInit();

    m_vAreaHistory.insert(m_vAreaHistory.begin(), static_cast<int>(m_fInitArea));
    musicGo();
}

Vec2 HelloWorld::levelToPlate(const Vec2& point) const {
    // The centre is taken in whole units, as the level editor's canvas has them.
    const Vec2& canvas = CConfig::GetInstance()->m_ptDrawCenter;
    const int halfWidth = static_cast<int>(canvas.x) / 2;
    const int halfHeight = static_cast<int>(canvas.y) / 2;
    const Vec2 centre(static_cast<float>(halfWidth), static_cast<float>(halfHeight));
    return centre + (point - centre) * m_fUIScale;
}

void HelloWorld::InitLevelName() {
    CConfig* config = CConfig::GetInstance();
    // The random stream was seeded once at start, so each stage still draws its own theme while a
    // seeded run replays exactly.
    if (config->m_iGameMode == ENM_MODE_ARCADE) config->m_iLevelTheme = engine::rand() % kThemeCount;
    m_iTheme = config->m_iLevelTheme;
    m_szPlateTexture = formatString("levels/map_texture%d.png", m_iTheme);
}

void HelloWorld::musicGo() {
    const CConfig* config = CConfig::GetInstance();
    const char* music = nullptr;
    if (config->m_iLevelTimeLimit > 0) {
        music = kTimedLevelMusic;
    } else if (m_iTheme >= 0 && m_iTheme < kThemeCount) {
        music = kThemeMusic[m_iTheme];
    }
    if (music) {
        SoundManager::sharedSoundManager()->PlayMusic(music);
    } else {
        log("HelloWorld: no music for theme %d", m_iTheme);
    }
}
