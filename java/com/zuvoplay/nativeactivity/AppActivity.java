package com.zuvoplay.nativeactivity;

import com.zuvoplay.standin.Recorder;

/**
 * Stand-in for the game's Android activity: the static methods the native library calls, each
 * recorded with its arguments and answering what a test set (see Recorder), and the native methods
 * the library exports to the activity.
 */
public final class AppActivity {
    private static final AppActivity instance = new AppActivity();

    private AppActivity() {}

    /** The one activity, on which the native callbacks are called. */
    public static AppActivity getInstance() {
        return instance;
    }

    /** Loads the game library the way the activity does at its start, running its load hook. */
    public static void loadNativeLibrary(String path) {
        System.load(path);
    }

    // Native callbacks exported by the library.
    public native void SendMyDestroy();

    public native void cannotbuy();

    public native void canshow();

    public native void cannotshow();

    public native void UnityAdsLater();

    public native void pushHandle();

    public native void nativePurchaseCallback(boolean succeeded, int type);

    // Advertising.
    public static void changeAdShow(boolean show) {
        Recorder.record("AppActivity.changeAdShow", show);
    }

    public static void requestBannerAd() {
        Recorder.record("AppActivity.requestBannerAd");
    }

    public static void changeBannerAd(boolean show) {
        Recorder.record("AppActivity.changeBannerAd", show);
    }

    public static void OnAdHandle(String target) {
        Recorder.record("AppActivity.OnAdHandle", target);
    }

    public static void addVedioAds() {
        Recorder.record("AppActivity.addVedioAds");
    }

    public static void addVedioAdsCanShow() {
        Recorder.record("AppActivity.addVedioAdsCanShow");
    }

    // Rating, sharing, toasts, alerts and the other screens of the activity.
    public static void OnRateHandle() {
        Recorder.record("AppActivity.OnRateHandle");
    }

    public static void OnShareHandle(int kind, int extra) {
        Recorder.record("AppActivity.OnShareHandle", kind, extra);
    }

    public static void showToast(String text) {
        Recorder.record("AppActivity.showToast", text);
    }

    public static void showAlert(String title, String text) {
        Recorder.record("AppActivity.showAlert", title, text);
    }

    public static void OnEndLoading(boolean sent) {
        Recorder.record("AppActivity.OnEndLoading", sent);
    }

    public static void OnMoregameHander() {
        Recorder.record("AppActivity.OnMoregameHander");
    }

    public static void OnFeedbackHander() {
        Recorder.record("AppActivity.OnFeedbackHander");
    }

    public static void OnCheckNewVersionsHander() {
        Recorder.record("AppActivity.OnCheckNewVersionsHander");
    }

    // Device data.
    public static int checkNet(String unused) {
        return Recorder.recordInt("AppActivity.checkNet", unused);
    }

    public static String GetIemi() {
        return Recorder.recordString("AppActivity.GetIemi");
    }

    // Push alias and local notifications.
    public static void addAlias(String alias) {
        Recorder.record("AppActivity.addAlias", alias);
    }

    public static void addAlarm(String name, int kind) {
        Recorder.record("AppActivity.addAlarm", name, kind);
    }

    public static void addLifeAlarm(String name, int lives) {
        Recorder.record("AppActivity.addLifeAlarm", name, lives);
    }

    public static void delAlarm(int id) {
        Recorder.record("AppActivity.delAlarm", id);
    }

    // In-app purchases.
    public static void BuyHandler(int productId) {
        Recorder.record("AppActivity.BuyHandler", productId);
    }

    // Game services.
    public static void unlockAchievement(String id) {
        Recorder.record("AppActivity.unlockAchievement", id);
    }

    public static void incrementAchievement(String id, int steps) {
        Recorder.record("AppActivity.incrementAchievement", id, steps);
    }

    public static void showAchievements() {
        Recorder.record("AppActivity.showAchievements");
    }

    public static void showLeaderboard(String id) {
        Recorder.record("AppActivity.showLeaderboard", id);
    }
}
