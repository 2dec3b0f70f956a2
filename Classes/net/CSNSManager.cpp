#include "net/CSNSManager.h"

#include "net/CUser.h"

namespace {
CSNSManager* g_manager = nullptr;
}

CSNSManager* CSNSManager::GetInstance() {
    if (!g_manager) g_manager = new CSNSManager();
    return g_manager;
}

void CSNSManager::DestroyInstance() {
    delete g_manager;
    g_manager = nullptr;
}

CSNSManager::CSNSManager() = default;

CSNSManager::~CSNSManager() {
    if (m_pMySelf) m_pMySelf->release();
    if (m_pMySelfCache) m_pMySelfCache->release();
}

CUser* CSNSManager::GetMySelf() {
    if (!m_pMySelf) {
        m_pMySelf = CUser::create();
        m_pMySelf->retain();
    }
    return m_pMySelf;
}

CUser* CSNSManager::GetMySelfCache() {
    if (!m_pMySelfCache) {
        m_pMySelfCache = CUser::create();
        m_pMySelfCache->retain();
    }
    return m_pMySelfCache;
}

CUser* CSNSManager::GetUserByUID(int uid) {
    if (CUser* user = m_mapUsers.at(uid)) return user;
    CUser* user = CUser::create();
    user->m_iUID = uid;
    m_mapUsers.insert(uid, user);
    return user;
}
