// CSNSManager: the singleton, its records and their look-ups, and the start of the services.
#include "net/CSNSManager.h"

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "net/CNetworkManager.h"
#include "net/CSNSConfig.h"
#include "net/CUser.h"
#include "net/FacebookMgr.h"

using engine::log;

namespace {

CSNSManager* g_manager = nullptr;

// Keeps `user` alive in `slot`, releasing what was there.
void keep(CUser*& slot, CUser* user) {
    // Retaining first matters when `user` is already in the slot: releasing first could destroy it
    // while it is being stored again.
    user->retain();
    if (slot) slot->release();
    slot = user;
}

}  // namespace

CSNSManager* CSNSManager::GetInstance() {
    // g_manager is set only after the constructor returns, so nothing the constructor runs, the
    // cache load included, may call GetInstance: it would construct again without end.
    if (!g_manager) g_manager = new CSNSManager();
    return g_manager;
}

void CSNSManager::DestroyInstance() {
    CNetworkManager::destroyInstance();
    CSNSConfig::DestroyInstance();
    FacebookMgr::Release();
    delete g_manager;
    g_manager = nullptr;
}

CSNSManager::CSNSManager() {
    setUploadStatus(0);
    OnLoadUserCacheData();
    m_eAPPChannelType = ENM_APP_CHANNEL_DEFAULT;
    m_ePhoneType = ENM_PHONE_TYPE_DEFAULT;
}

CSNSManager::~CSNSManager() {
    if (m_pMySelf) m_pMySelf->release();
    if (m_pMySelfCache) m_pMySelfCache->release();
}

void CSNSManager::setUploadStatus(int status) {
    m_iUploadStatus = status;
    // Going to 0 empties the queue, so held-back actions that are still to be sent must be taken
    // out first; 1 and 2 keep them.
    if (status == 0) m_vWaitNetActions.clear();
}

void CSNSManager::InitSNS(std::string ptcode, bool test) {
    setPTCODE(std::move(ptcode));
    CNetworkManager::getNewworkManager()->SetNetChannel(test ? ENM_NET_CHANNEL_ALTERNATIVE
                                                             : ENM_NET_CHANNEL_MAIN);
    setPhoneType(ENM_PHONE_TYPE_ANDROID);
    setAPPChannelType(ENM_APP_CHANNEL_MAIN);
    // The account login carries the password: say so when it would travel in the clear.
    if (CNetworkManager::getNewworkManager()->GetServerAddress().rfind("https://", 0) != 0)
        log("CSNSManager::InitSNS: the service host is not https; an account login's password would travel "
            "unencrypted");
    // InitSNS can run again, for example to change the host; the flag keeps the registration to
    // the first run.
    if (!m_bFacebookObserved) FacebookMgr::GetInstance()->AddObserver(this);
    m_bFacebookObserved = true;
    // Comes last because this step can start a login, whose request needs the product code, host,
    // phone type and channel set above.
    OnAutoPluginLoaginedAction();
    log("CSNSManager::InitSNS 初始化成功!!");
}

CUser* CSNSManager::GetMySelf() {
    if (!m_pMySelf) keep(m_pMySelf, CUser::create());
    return m_pMySelf;
}

CUser* CSNSManager::GetMySelfCache() {
    if (!m_pMySelfCache) keep(m_pMySelfCache, CUser::create());
    return m_pMySelfCache;
}

void CSNSManager::SetMySelf(CUser* user) {
    // The old record loses the manager's reference here, so a pointer taken earlier from GetMySelf
    // may no longer be valid.
    if (user) keep(m_pMySelf, user);
}

CUser* CSNSManager::GetUserByUID(int uid) {
    if (CUser* user = m_mapUsers.at(uid)) return user;
    CUser* user = CUser::create();
    // The uid must be set before AddUser, which reads the map key from the record.
    user->m_iUID = uid;
    AddUser(user);
    return user;
}

CUser* CSNSManager::GetPluginUserBy64ID(int64_t id) {
    if (CUser* user = m_mapPluginUsers.at(id)) return user;
    CUser* user = CUser::create();
    user->m_i64Id = id;
    AddPluginUser(user);
    return user;
}

void CSNSManager::AddUser(CUser* user) {
    if (user) m_mapUsers.insert(user->m_iUID, user);
}

void CSNSManager::AddPluginUser(CUser* user) {
    if (user) m_mapPluginUsers.insert(user->m_i64Id, user);
}

void CSNSManager::RemoveUser(CUser* user) {
    // Works by the record's present uid: if that changed after registration, the old entry stays,
    // and another record under the new uid would be removed.
    if (user) RemoveUser(user->m_iUID);
}

void CSNSManager::RemoveUser(int uid) {
    m_mapUsers.erase(uid);
}

void CSNSManager::RemovePluginUser(CUser* user) {
    if (user) RemovePluginUser(user->m_i64Id);
}

void CSNSManager::RemovePluginUser(int64_t id) {
    m_mapPluginUsers.erase(id);
}

void CSNSManager::RemoveUsers() {
    m_mapUsers.clear();
}

void CSNSManager::RemovePluginUsers() {
    m_mapPluginUsers.clear();
}

engine::Map<int64_t, CUser*> CSNSManager::GetPluginUsers() const {
    return m_mapPluginUsers;
}

std::vector<int64_t> CSNSManager::GetPluginUser64IDs() const {
    std::vector<int64_t> ids;
    for (const auto& entry : m_mapPluginUsers) ids.push_back(entry.second->m_i64Id);
    return ids;
}

std::string CSNSManager::GetPhotoPathById(const std::string& id) {
    // Ids come from replies and tags: nothing in them may reach outside the writable folder.
    std::string safe = id;
    // Replaces byte by byte, so "../a.b" becomes "___a_b"; ids that differ only in replaced
    // characters share one file.
    for (char& c : safe) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           c == '-' || c == '_';
        if (!plain) c = '_';
    }
    return engine::FileUtils::getInstance()->getWritablePath() +
           engine::formatString("zuvo_sns_%s.jpg", safe.c_str());
}

std::string CSNSManager::GetPhotoUrlBy64ID(int64_t id) {
    return CUser::GraphPictureUrl(id);
}

void CSNSManager::UpdateTestUserInfoBy64ID(int64_t id, std::string name) {
    // Does not stop at the first match, as several world records may carry the same Facebook id;
    // the name is therefore copied, not moved.
    for (const auto& entry : m_mapWorldUsers) {
        CUser* user = entry.second;
        if (user->m_i64Id != id) continue;
        log("UpdateTestUserInfoBy64ID=====更新名称:%s", name.c_str());
        user->m_sName = name;
    }
}

void CSNSManager::UpdateUserInfoBy64ID1(int64_t id, std::string name, std::string img) {
    // Id 4294967301 (2^32 + 5) gives position 5. Low halves from 0x80000000 up turn negative and
    // are rejected below, before they can index the vector.
    const int position = static_cast<int32_t>(static_cast<uint64_t>(id) & 0xffffffffu);
    const bool known = position >= 0 && static_cast<size_t>(position) < m_vUIDIndex.size();
    const int uid = known ? m_vUIDIndex[position] : 0;
    if (uid <= 0) {
        log("error!! not find int64=%lld", static_cast<long long>(id));
        return;
    }
    CUser* user = m_mapUsers.at(uid);
    // Ids that share their low 32 bits share a position, as 5 and 4294967301 do, so the full id is
    // compared before anything changes.
    if (!user || user->m_iUType == 1 || user->m_i64Id != id) return;
    user->m_sName = std::move(name);
    if (!img.empty()) user->m_sImg = std::move(img);
}

std::string CSNSManager::GetUserDataDBName() {
    const int uid = GetMySelf()->m_iUID;
    // Uid 42 gives "sns_user_db42"; 0, as long as no uid is known, gives the bare name.
    return uid > 0 ? engine::formatString("sns_user_db%d", uid) : std::string("sns_user_db");
}
