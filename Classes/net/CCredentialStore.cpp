#include "net/CCredentialStore.h"

#include <errno.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/file_utils.h"

std::string CCredentialStore::PathOf(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + "credential_" + name;
}

std::string CCredentialStore::Load(const std::string& name) {
    std::ifstream file(PathOf(name), std::ios::binary);
    if (!file) return "";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool CCredentialStore::Save(const std::string& name, const std::string& secret) {
    const std::string path = PathOf(name);
    if (secret.empty()) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    if (engine::writeFileAtomically(path, secret.data(), secret.size(), engine::FileAccess::OwnerOnly))
        return true;
    engine::log("CCredentialStore: the secret \"%s\" could not be saved", name.c_str());
    return false;
}
