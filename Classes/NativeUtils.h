#pragma once
// NativeUtils: the game's calls into the Java activity "com/zuvoplay/nativeactivity/AppActivity"
// (ads, banner, rewarded videos, alerts, toasts, share, rate, notifications, network check, device
// id, purchases) and a few text helpers. Main thread only. A Java method that cannot be reached is
// skipped: void calls do nothing, checkNet answers 0 and getImei empty text.

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

class NativeUtils {
  public:
    // Advertising is enabled (true at load); while false no interstitial, banner request or banner
    // placeholder is shown.
    static bool isAd;

    // --- advertising
    // Shows an interstitial (true) unless advertising is off.
    static void showAds(bool show);
    // Asks for a banner unless advertising is off.
    static void requestBannerAd();
    // Tells the Java side to show (show && isAd) or hide the banner; with a node, also shows or
    // hides its "selfBannerAd" placeholder, creating it when missing and advertising is on.
    static void changeBannerAd(bool show, engine::Node* node);
    // Shows a rewarded video; its end comes back through UnityAdsLater.
    static void showUnityAds();
    // Asks whether a rewarded video is ready; the answer comes back through canshow or cannotshow.
    static void IsCanshowUnityAds();

    // --- store, sharing, messages
    // Opens the store's rating page.
    static void rateHandle();
    // Opens the share sheet; the two numbers are the Java side's (callers pass 1, 0).
    static void shareHandle(int kind, int extra);
    // Shows `text` as a short toast.
    static void showToast(const std::string& text);
    // Opens the promotion's target.
    static void onAdHandle(const std::string& target);
    // Ends the feedback screen's waiting state with whether the feedback was sent.
    static void onResultFeedback(bool sent);
    // Shows an alert with a title and a text.
    static void showAlert(const std::string& title, const std::string& text);
    // Opens the maker's other games.
    static void moreApp();
    // Opens the feedback screen.
    static void OpenFeedback();
    // Asks the store for a newer version.
    static void checkNewVersions();
    // Does nothing.
    static void rateAlert() {}
    // Does nothing.
    static void showEveryplaySharingModal() {}

    // --- device
    // Nonzero when a network is available; 0 also when the Java method is missing.
    static int checkNet();
    // The device identifier, empty when it cannot be had.
    static std::string getImei();
    // Sets the push alias.
    static void addAlias(const std::string& alias);

    // --- local notifications
    // Arms an alarm of kind 1 or 2 for the player called `name`.
    static void addAlarm(const std::string& name, int kind);
    // Arms the lives alarm with the current lives.
    static void addLifeAlarm(const std::string& name, int lives);
    // Cancels the alarms 1, 2 and 3, in that order.
    static void delAlarm();

    // --- recording (empty operations that the lifecycle still calls)
    // Each does nothing.
    static void startRecording() {}
    static void stopRecording() {}
    static void pauseRecording() {}
    static void resumeRecording() {}
    static void showEveryplay() {}

    // --- game services
    // Never signed in.
    static bool isSignedIn() { return false; }
    // Only logs.
    static void signIn();
    // These three do nothing.
    static void signOut() {}
    static void submitScore(const std::string& /*id*/, int /*score*/) {}
    static void showLeaderboards() {}
    // Unlocks, advances or shows achievements and leaderboards on the Java side.
    static void unlockAchievement(const std::string& id);
    static void incrementAchievement(const std::string& id, int steps);
    static void showAchievements();
    static void showLeaderboard(const std::string& id);

    // --- purchases through a stored callback
    // The one instance that holds the purchase callback.
    static NativeUtils* getInstance();
    // Stores `callback` for the purchase of `item` (`count` is the Java side's).
    void buy(int item, int count, std::function<void(int)> callback);
    // Calls the stored callback with `result`, when there is one.
    void buyCallback(int result);

    // --- text
    // True when the text reads as one integer followed by nothing but white space.
    static bool isNum(const std::string& text);
    // Remove white space from the start, the end, or both, in place; each returns `text`.
    static std::string& Ltrim(std::string& text);
    static std::string& Rtrim(std::string& text);
    static std::string& Trim(std::string& text);
    // The non-empty pieces of `text` between `separator`s, each with its leading white space removed.
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // "Jan" .. "Dec" (also "Sep" and "Sept") as "01" .. "12"; empty text for anything else.
    static std::string transformMonth(const std::string& name, bool flag);
    // "Test" + build year, month, day + "-" + hour, minute, second of this build.
    static std::string getBulidTime();
    // Replaces in place, with '#', every byte of a malformed or cut UTF-8 sequence, every byte of 248
    // or more and every control byte other than tab, line feed and carriage return; reads at most
    // `length` bytes. 0 for a null buffer, else 1.
    static int FilterUtf8(char* bytes, int length);

  private:
    NativeUtils() = default;
    std::function<void(int)> m_buyCallback;
};
