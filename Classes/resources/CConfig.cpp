/*
 * Builds the shared store on first use and guards its saved coins and prop counts against being
 * overwritten by values that were never loaded. The constructor measures the screen, loads the
 * settings and then the level tables. m_bSavedCountsRead links the loading and saving sides:
 * OnLoadData sets it from LoadSavedCounts, and SetDefault consults it before writing a count.
 */
#include "resources/CConfig.h"

#include <cmath>

#include "NativeUtils.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/storage/user_default.h"
#include "shop/CBuyLayer.h"

using namespace engine;

namespace {
CConfig* g_config = nullptr;
constexpr int kPropSlots = 4;
}  // namespace

// g_config is assigned only after the constructor returns, so code run by the constructor must not
// call GetInstance: it would start building another store.
CConfig* CConfig::GetInstance() {
    if (!g_config) g_config = new CConfig();
    return g_config;
}

bool CConfig::Exists() {
    return g_config != nullptr;
}

void CConfig::DestroyInstance() {
    if (g_config) g_config->release();
    g_config = nullptr;
}

CConfig::CConfig() {
    // Drawn before OnLoadData, which replaces it with 1 on a first run.
    m_iCurrentLevel = GetRandom(1, 250);
    m_iFailScreenCount = 1;
    m_fFitScale = fitScale();
    m_fScreenRatio = screenRatio();
    m_iAdCounter = 0;
    m_iGameMode = ENM_MODE_CLASSIC;
    // Must precede OnLoadArcadeLevelDatas, which records the coins loaded here as the arcade run's
    // starting gold.
    OnLoadData();
    OnLoadAllLevelDatas();
    OnLoadArcadeLevelDatas();
    m_iOverLevel = m_iOverScore = m_iPreRank = m_iRecordLevel = m_iRecordScore = 0;
}

float CConfig::fitScale() {
    Director* director = Director::getInstance();
    const Size visible = director->getVisibleSize();
    const Size window = director->getWinSize();
    log("CConfig: visible size %g x %g", visible.width, visible.height);
    // Without a design area yet there is nothing cropped.
    if (window.width <= 0 || window.height <= 0) return 1.0f;
    float scale = 1.0f;
    const float widthRatio = visible.width / window.width;
    const float heightRatio = visible.height / window.height;
    // The cast drops the fraction, so a ratio from 1 to just under 2 leaves the scale alone, while
    // 576 / 640 = 0.9 becomes 0 and is taken. If both ratios qualify, the height's wins.
    if (static_cast<int>(widthRatio) != 1) scale = widthRatio;
    if (static_cast<int>(heightRatio) != 1) scale = heightRatio;
    return scale;
}

float CConfig::screenRatio() {
    Director* director = Director::getInstance();
    const float window = director->getWinSize().width;
    return window > 0 ? director->getVisibleSize().width / window : 1.0f;
}

float CConfig::getRateUI() {
    return m_fRateUI;
}

void CConfig::setRateUI(float rate) {
    m_fRateUI = rate;
}

int CConfig::ReturnDefault(const std::string& key) {
    return UserDefault::getInstance()->getIntegerForKey(key, 0);
}

namespace {

// The settings that CConfig keeps in members: the coins and the prop counts.
bool isSavedCount(const std::string& key) {
    if (key == "bestjinbi") return true;
    // The length test keeps out a bare "prop", which has no character after the prefix for the
    // digit search to reject. "prop2" matches, "property" does not.
    return key.size() > 4 && key.compare(0, 4, "prop") == 0 &&
           key.find_first_not_of("0123456789", 4) == std::string::npos;
}

}  // namespace

void CConfig::SetDefault(const std::string& key, int value) {
    // Example: with 1200 coins saved but unread, the member starts at 0 and a gain of 50 asks to
    // save 50. That write is dropped, and if the new read succeeds the member becomes 1200. Other
    // keys are written regardless.
    if (!m_bSavedCountsRead && isSavedCount(key)) {
        // The value was made from a count that was never read: writing it could bury a real one.
        m_bSavedCountsRead = LoadSavedCounts();
        log("CConfig: \"%s\" is not saved: the saved coins and props had not been read%s", key.c_str(),
            m_bSavedCountsRead ? " (they are now)" : "");
        return;
    }
    UserDefault::getInstance()->setIntegerForKey(key, value);
}

bool CConfig::LoadSavedCounts() {
    UserDefault* settings = UserDefault::getInstance();
    // Values are gathered in locals and copied to the members only after every read has succeeded,
    // so a failure halfway never leaves a mix of old and new counts.
    std::vector<int> props(kPropSlots, 0);
    for (int i = 0; i < kPropSlots; ++i)
        if (!settings->readIntegerForKey(formatString("prop%d", i), props[i])) return false;
    int coins = 0;
    if (!settings->readIntegerForKey("bestjinbi", coins)) return false;
    m_vPropNum = props;
    m_iJinbiNum = coins;
    return true;
}

std::string CConfig::IntToString(int n) {
    return formatString("%d", n);
}

// For 1..250 a random01 of 0.5 gives floor(250 * 0.5 + 1) = 126. For -2..2 a value of 0.1 gives
// floor(-1.5) = -2, where truncation would give -1. Working in double also keeps the width b - a +
// 1 from overflowing int.
int CConfig::GetRandom(int a, int b) {
    // Flooring (not truncation toward zero) keeps ranges below 0 uniform too.
    const double value = std::floor((static_cast<double>(b) - a + 1) * random01() + a);
    return static_cast<int>(value);
}

Sprite* CConfig::createWithtexture(const std::string& file) {
    if (Texture2D* texture = TextureCache::getInstance()->getTextureForKey(file)) {
        return Sprite::createWithTexture(texture);
    }
    return Sprite::create(file);
}

void CConfig::OnInitGameOverDataInfo() {
    m_iRecordScore = 0;
    m_iRecordLevel = 0;
    m_iPreRank = -1;
}

void CConfig::OnLoadData() {
    int firstRunMark = 0;
    const bool markRead = UserDefault::getInstance()->readIntegerForKey("diyici", firstRunMark);
    // Zeroed first because LoadSavedCounts leaves the members untouched when it fails.
    m_vPropNum.assign(kPropSlots, 0);
    m_iJinbiNum = 0;
    m_bSavedCountsRead = LoadSavedCounts();
    if (!m_bSavedCountsRead)
        log("CConfig: the saved coins and props cannot be read; they start at 0 and are not saved over");
    if (!markRead) {
        // Unknown is not absent: a store that opens later may hold saves the defaults would overwrite.
        log("CConfig: the saved settings cannot be read; the first-run defaults are not written");
    } else if (firstRunMark == 0) {
        // The mark is not a guarded count, so it is written even while the counts are unread. In
        // that case the first prop call below only reads the store again, and once that succeeds
        // the later calls pass the values just loaded.
        SetDefault("diyici", 1);
        SetDefault("bestScore", 1);
        // The counts just read go back: 0 on a real first run, and counts saved before a first-run
        // mark whose write was lost stay what the members already hold.
        for (int i = 0; i < 3; ++i) SetDefault(formatString("prop%d", i), m_vPropNum[static_cast<size_t>(i)]);
        SetDefault("bestjinbi", m_iJinbiNum);
        m_iCurrentLevel = 1;
    }
    // An absent flag reads as false, which leaves ads on.
    if (UserDefault::getInstance()->getBoolForKey("NoADs", false)) {
        NativeUtils::isAd = false;
        NativeUtils::changeBannerAd(false, Director::getInstance()->getRunningScene());
    } else {
        NativeUtils::isAd = true;
    }
}

void CConfig::InitLanguageSprite(Node* node, float x, float y, const std::string& frameName) {
    if (!node) return;
    // An unknown frame name adds nothing to the node.
    if (Sprite* sprite = Sprite::createWithSpriteFrameName(frameName)) {
        sprite->setPosition(x, y);
        node->addChild(sprite, 0);
    }
}

void CConfig::SucceedCallBack(bool ok) {
    CBuyLayer::GetInstance()->SucceedCallBack(ok, 1);
}
