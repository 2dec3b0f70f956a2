#pragma once
// CSNSConfig: the login settings that survive a run: the account e-mail, the login type and the
// update-check time in the user settings, the password in the protected credential store (never in
// the user settings or the log; a plain value that an earlier version left under its settings key is
// moved into the store when the settings are loaded), and the Facebook id bound to this
// installation. Created on first use; main thread only.

#include <cstdint>

class CSNSConfig {
  public:
    // The user-settings keys (the password's key also names its protected secret).
    static constexpr const char* kEmailKey = "sns_bSNSEmail";
    static constexpr const char* kPasswordKey = "sns_bSNSPassword";
    static constexpr const char* kLoginTypeKey = "sns_iLoginType";
    static constexpr const char* kCheckUpdateTimeKey = "sns_lCheckUpdateTime";
    static constexpr const char* kBindFacebookIDKey = "sns_i64BindFacebookID";

    // The one instance, created on first use.
    static CSNSConfig* GetInstance();
    // Drops the instance (for tests).
    static void DestroyInstance();

    // Reads the bound Facebook id from the settings.
    void Init();
    // Binds `id` when none is bound and it is positive; true when `id` is (now) the bound one.
    bool BindFacebookID(int64_t id);
    // Loads the e-mail, password, login type and update-check time into CSNSManager and here.
    void OnLoadSNSData();
    // Saves them.
    void OnSaveSNSData();

    // The last update check (seconds).
    long m_lCheckUpdateTime = 0;
    // The Facebook id bound to this installation; 0 while none.
    int64_t m_i64BindFacebookID = 0;
};
