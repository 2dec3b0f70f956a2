#include "NativeUtils.h"

#include "JniCallHelpers.h"
#include "engine/base/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"

using namespace engine;

namespace {
constexpr const char* kActivity = "com/zuvoplay/nativeactivity/AppActivity";
constexpr const char* kBannerName = "selfBannerAd";
constexpr int kBannerZ = 100000;
}  // namespace

bool NativeUtils::isAd = true;

void NativeUtils::showAds(bool show) {
    if (!isAd) return;
    JniCallHelpers::jniCommonVoidCall("changeAdShow", kActivity, show);
}

void NativeUtils::requestBannerAd() {
    if (!isAd) return;
    JniCallHelpers::jniCommonVoidCall("requestBannerAd", kActivity);
    log("NativeUtils::requestBannerAd");
}

void NativeUtils::changeBannerAd(bool show, Node* node) {
    const bool visible = show && isAd;
    JniCallHelpers::jniCommonVoidCall("changeBannerAd", kActivity, visible);
    if (!node) return;
    if (Node* banner = node->getChildByName(kBannerName)) {
        banner->setVisible(visible);
        return;
    }
    if (!isAd) return;
    Sprite* banner = Sprite::create("res/banner_ad.png");
    if (!banner) return;
    banner->setName(kBannerName);
    node->addChild(banner, kBannerZ);
    Director* director = Director::getInstance();
    banner->setPosition(director->getWinSize().width / 2,
                        director->getVisibleOrigin().y + banner->getContentSize().height / 2);
    banner->setVisible(show);
}

void NativeUtils::showUnityAds() {
    JniCallHelpers::jniCommonVoidCall("addVedioAds", kActivity);
}

void NativeUtils::IsCanshowUnityAds() {
    JniCallHelpers::jniCommonVoidCall("addVedioAdsCanShow", kActivity);
}

void NativeUtils::rateHandle() {
    JniCallHelpers::jniCommonVoidCall("OnRateHandle", kActivity);
}

void NativeUtils::shareHandle(int kind, int extra) {
    JniCallHelpers::jniCommonVoidCall("OnShareHandle", kActivity, kind, extra);
}

void NativeUtils::showToast(const std::string& text) {
    JniCallHelpers::jniCommonVoidCall("showToast", kActivity, text.c_str());
}

void NativeUtils::onAdHandle(const std::string& target) {
    JniCallHelpers::jniCommonVoidCall("OnAdHandle", kActivity, target.c_str());
}

void NativeUtils::onResultFeedback(bool sent) {
    JniCallHelpers::jniCommonVoidCall("OnEndLoading", kActivity, sent);
}

void NativeUtils::showAlert(const std::string& title, const std::string& text) {
    JniCallHelpers::jniCommonVoidCall("showAlert", kActivity, title.c_str(), text.c_str());
}

void NativeUtils::moreApp() {
    JniCallHelpers::jniCommonVoidCall("OnMoregameHander", kActivity);
}

void NativeUtils::OpenFeedback() {
    JniCallHelpers::jniCommonVoidCall("OnFeedbackHander", kActivity);
}

void NativeUtils::checkNewVersions() {
    JniCallHelpers::jniCommonVoidCall("OnCheckNewVersionsHander", kActivity);
}

int NativeUtils::checkNet() {
    return JniCallHelpers::jniCommonIntCall("checkNet", kActivity, "");
}

std::string NativeUtils::getImei() {
    std::string imei = JniCallHelpers::jniCommonStringCall("GetIemi", kActivity);
    // The identifier itself stays out of the log.
    log("NativeUtils::getImei() //// 1sIemi=<%zu characters>", imei.size());
    return imei;
}

void NativeUtils::addAlias(const std::string& alias) {
    JniCallHelpers::jniCommonVoidCall("addAlias", kActivity, alias.c_str());
}

void NativeUtils::addAlarm(const std::string& name, int kind) {
    JniCallHelpers::jniCommonVoidCall("addAlarm", kActivity, name.c_str(), kind);
}

void NativeUtils::addLifeAlarm(const std::string& name, int lives) {
    JniCallHelpers::jniCommonVoidCall("addLifeAlarm", kActivity, name.c_str(), lives);
}

void NativeUtils::delAlarm() {
    for (int id = 1; id <= 3; ++id) JniCallHelpers::jniCommonVoidCall("delAlarm", kActivity, id);
}

void NativeUtils::signIn() {
    log("NativeUtils::signIn()");
}

void NativeUtils::unlockAchievement(const std::string& id) {
    JniCallHelpers::jniCommonVoidCall("unlockAchievement", kActivity, id.c_str());
}

void NativeUtils::incrementAchievement(const std::string& id, int steps) {
    JniCallHelpers::jniCommonVoidCall("incrementAchievement", kActivity, id.c_str(), steps);
}

void NativeUtils::showAchievements() {
    JniCallHelpers::jniCommonVoidCall("showAchievements", kActivity);
}

void NativeUtils::showLeaderboard(const std::string& id) {
    JniCallHelpers::jniCommonVoidCall("showLeaderboard", kActivity, id.c_str());
}

NativeUtils* NativeUtils::getInstance() {
    static NativeUtils instance;
    return &instance;
}

void NativeUtils::buy(int /*item*/, int /*count*/, std::function<void(int)> callback) {
    m_buyCallback = std::move(callback);
}

void NativeUtils::buyCallback(int result) {
    if (m_buyCallback) m_buyCallback(result);
}
