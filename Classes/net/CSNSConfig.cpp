/*
 * Copies the login settings between persistent storage and CSNSManager, which holds them during a
 * run. The password takes its own path through CCredentialStore, while the other values are
 * ordinary user settings. Init has to run before BindFacebookID, because the binding decision
 * looks only at the number in memory. Likewise, a save before a load overwrites the stored values
 * with whatever CSNSManager and m_lCheckUpdateTime hold at that moment.
 */
#include "net/CSNSConfig.h"

#include <cstdlib>
#include <string>

#include "engine/base/log.h"
#include "engine/storage/user_default.h"
#include "net/CCredentialStore.h"
#include "net/CSNSManager.h"
#include "patch.h"

using engine::log;
using engine::UserDefault;

namespace {

CSNSConfig* s_pConfig = nullptr;

// The password saved by this version, or the plain one of an earlier version, moved into the store.
std::string loadPassword() {
    UserDefault* settings = UserDefault::getInstance();
    std::string password = CCredentialStore::Load(CSNSConfig::kPasswordKey);
    const std::string plain = settings->getStringForKey(CSNSConfig::kPasswordKey, "");
    if (plain.empty()) return password;
    // A password already in the store wins, and the plain one is then just deleted. When the store
    // refuses the move, the plain value is returned and stays in the settings, so the next load
    // tries again.
    if (password.empty()) {
        if (!CCredentialStore::Save(CSNSConfig::kPasswordKey, plain)) return plain;
        password = plain;
    }
    settings->deleteValueForKey(CSNSConfig::kPasswordKey);
    return password;
}

}  // namespace

CSNSConfig* CSNSConfig::GetInstance() {
    if (!s_pConfig) s_pConfig = new CSNSConfig();
    return s_pConfig;
}

void CSNSConfig::DestroyInstance() {
    delete s_pConfig;
    s_pConfig = nullptr;
}

void CSNSConfig::Init() {
    const std::string bound = UserDefault::getInstance()->getStringForKey(kBindFacebookIDKey, "0");
    m_i64BindFacebookID = std::strtoll(bound.c_str(), nullptr, 10);
}

bool CSNSConfig::BindFacebookID(int64_t id) {
    const long long shown = static_cast<long long>(id);
    // The first positive id wins: with 0 held, 5 is bound and gives true; later 5 gives true
    // again, while 7 gives false and changes nothing.
    if (m_i64BindFacebookID == 0 && id > 0) {
        m_i64BindFacebookID = id;
        UserDefault::getInstance()->setStringForKey(kBindFacebookIDKey, patch::to_string(shown));
        log("FacebookID:%lld ,绑定成功\n", shown);
        return true;
    }
    if (id == m_i64BindFacebookID) {
        log("FacebookID:%lld ,已经绑定\n", shown);
        return true;
    }
    log("FacebookID:%lld ,新的ID,不绑定\n", shown);
    return false;
}

void CSNSConfig::OnLoadSNSData() {
    UserDefault* settings = UserDefault::getInstance();
    CSNSManager* sns = CSNSManager::GetInstance();
    sns->setCacheEmail(settings->getStringForKey(kEmailKey, ""));
    sns->setCachePassword(loadPassword());
    sns->setCacheLoginType(settings->getIntegerForKey(kLoginTypeKey, 0));
    m_lCheckUpdateTime =
        std::strtol(settings->getStringForKey(kCheckUpdateTimeKey, "0").c_str(), nullptr, 10);
    log("CSNSConfig::OnLoadSNSData()==========%d", sns->getCacheLoginType());
}

void CSNSConfig::OnSaveSNSData() {
    UserDefault* settings = UserDefault::getInstance();
    CSNSManager* sns = CSNSManager::GetInstance();
    settings->setStringForKey(kEmailKey, sns->getCacheEmail());
    // The settings entry goes only after the store has taken the password; otherwise it stays for
    // loadPassword to move.
    if (CCredentialStore::Save(kPasswordKey, sns->getCachePassword()))
        settings->deleteValueForKey(kPasswordKey);
    settings->setIntegerForKey(kLoginTypeKey, sns->getCacheLoginType());
    settings->setStringForKey(kCheckUpdateTimeKey, patch::to_string(m_lCheckUpdateTime));
    log("SNSConfig::OnSaveSNSData()==========%d", sns->getCacheLoginType());
}
