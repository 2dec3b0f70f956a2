/*
 * Sends each load and save to the Java store when a Java machine is present, and otherwise works
 * on a sealed file. For a file, Load reads the sealed bytes, then the key, and opens them; Save
 * fetches or makes the key, seals the secret, then replaces the file. Helpers report failure as an
 * empty string or empty key, so an empty secret cannot be told from a missing one, and Save treats
 * it as a removal. The key folder is the one piece of shared state: set it before the first load
 * or save that should use it.
 */
#include "net/CCredentialStore.h"

#include <errno.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/base/log.h"
#include "engine/platform/jni_helper.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/file_utils.h"

namespace {

constexpr const char* kJavaStore = "com/zuvoplay/nativeactivity/CredentialStore";
constexpr const char* kKeyFile = "credential.key";
// The file: magic, nonce, cipher text, tag.
constexpr char kMagic[4] = {'P', 'C', 'S', '1'};
// 256 bits, as AES-256 takes; loadKey also uses this exact size to tell a key file from a damaged
// one.
constexpr size_t kKeyBytes = 32;
// OpenSSL's default nonce length for GCM, which is why no call sets it; another size would need
// one in both seal and open.
constexpr size_t kNonceBytes = 12;
constexpr size_t kTagBytes = 16;

// Empty means the default folder; otherwise it ends in '/', so a file name can be appended
// directly.
std::string s_keyFolder;

using Bytes = std::vector<unsigned char>;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

bool javaStoreInUse() {
    return engine::JniHelper::getJavaVM() != nullptr;
}

// A file that cannot be opened and an empty one give the same result.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "";
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The key, made (with its folder) when `create` and there is none yet; empty when there is none.
Bytes loadKey(bool create) {
    const std::string folder = CCredentialStore::GetKeyFolder();
    if (folder.empty()) return {};
    const std::string path = folder + kKeyFile;
    const std::string stored = readFile(path);
    if (stored.size() == kKeyBytes) return Bytes(stored.begin(), stored.end());
    if (!create) return {};
    // A folder that exists already is fine: an earlier run or another process may have made it.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        engine::log("CCredentialStore: the key folder %s cannot be made", folder.c_str());
        return {};
    }
    // Another game process may be making the key at this moment: the first key to land is everyone's,
    // or one of them would seal secrets that the other's key cannot open.
    Bytes key(kKeyBytes);
    if (RAND_bytes(key.data(), static_cast<int>(key.size())) == 1) {
        if (engine::createFileAtomically(path, key.data(), key.size(), engine::FileAccess::OwnerOnly))
            return key;
        // The file was not created, perhaps because another process got there first, so its key is
        // preferred to ours.
        const std::string landed = readFile(path);
        if (landed.size() == kKeyBytes) return Bytes(landed.begin(), landed.end());
        // What is there is no key (a file cut short, say): nothing sealed under it can open anyway.
        if (engine::writeFileAtomically(path, key.data(), key.size(), engine::FileAccess::OwnerOnly))
            return key;
    }
    engine::log("CCredentialStore: no key could be made in %s", folder.c_str());
    return {};
}

// `secret` sealed under `key`, bound to `name`; empty on failure.
std::string seal(const Bytes& key, const std::string& name, const std::string& secret) {
    Bytes nonce(kNonceBytes);
    // GCM must not use a nonce twice under one key, so each save draws a new one, even for an
    // unchanged secret.
    if (RAND_bytes(nonce.data(), static_cast<int>(nonce.size())) != 1) return "";
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Bytes cipher(secret.size() + kTagBytes);
    int length = 0;
    int total = 0;
    // A null output buffer marks the name as authenticated data: it is not stored, but open must
    // supply the same one. It has to go in before the secret.
    if (!context ||
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce.data()) != 1 ||
        EVP_EncryptUpdate(context.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(name.data()),
                          static_cast<int>(name.size())) != 1 ||
        EVP_EncryptUpdate(context.get(), cipher.data(), &length,
                          reinterpret_cast<const unsigned char*>(secret.data()),
                          static_cast<int>(secret.size())) != 1)
        return "";
    total = length;
    // GCM adds no bytes here, but the tag can be read only after this call.
    if (EVP_EncryptFinal_ex(context.get(), cipher.data() + total, &length) != 1) return "";
    total += length;
    if (EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, cipher.data() + total) != 1)
        return "";
    std::string sealed(kMagic, sizeof kMagic);
    sealed.append(nonce.begin(), nonce.end());
    // An 8-byte secret gives 4 + 12 + 8 + 16 = 40 bytes.
    sealed.append(cipher.begin(), cipher.begin() + total + kTagBytes);
    return sealed;
}

// The secret in `sealed`, or empty when it does not open under `key` and `name`.
std::string open(const Bytes& key, const std::string& name, const std::string& sealed) {
    // This check also keeps the subtraction for cipherBytes from wrapping below zero: the minimum
    // is 32 bytes, so a 40-byte file leaves 8.
    if (sealed.size() < sizeof kMagic + kNonceBytes + kTagBytes ||
        sealed.compare(0, sizeof kMagic, kMagic, sizeof kMagic) != 0)
        return "";
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + sizeof kMagic;
    const unsigned char* cipher = nonce + kNonceBytes;
    const size_t cipherBytes = sealed.size() - sizeof kMagic - kNonceBytes - kTagBytes;
    Bytes tag(cipher + cipherBytes, cipher + cipherBytes + kTagBytes);
    // The spare byte keeps the buffer non-null when the cipher text is empty; a null output would
    // make OpenSSL take the input as authenticated data.
    Bytes plain(cipherBytes + 1);
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, key.data(), nonce) != 1 ||
        EVP_DecryptUpdate(context.get(), nullptr, &length,
                          reinterpret_cast<const unsigned char*>(name.data()),
                          static_cast<int>(name.size())) != 1 ||
        EVP_DecryptUpdate(context.get(), plain.data(), &length, cipher, static_cast<int>(cipherBytes)) != 1 ||
        EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, tag.data()) != 1)
        return "";
    const int total = length;
    // The tag is checked here, so the decrypted bytes must not be used before this succeeds.
    if (EVP_DecryptFinal_ex(context.get(), plain.data() + total, &length) != 1) return "";
    return std::string(plain.begin(), plain.begin() + total + length);
}

}  // namespace

void CCredentialStore::SetKeyFolder(const std::string& folder) {
    // "/a/keys" becomes "/a/keys/"; an empty folder stays empty, which brings the default back.
    s_keyFolder = folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

std::string CCredentialStore::GetKeyFolder() {
    if (!s_keyFolder.empty()) return s_keyFolder;
    // A variable that is set but empty counts as unset.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        return std::string(config) + "/platecut-keys/";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config/platecut-keys/";
    return "";
}

std::string CCredentialStore::PathOf(const std::string& name) {
    return engine::FileUtils::getInstance()->getWritablePath() + "credential_" + name;
}

std::string CCredentialStore::Load(const std::string& name) {
    if (javaStoreInUse()) return engine::JniHelper::callStaticMethod<std::string>(kJavaStore, "load", name);
    const std::string sealed = readFile(PathOf(name));
    // Nothing saved is an ordinary case and is not logged, unlike a file that fails to open.
    if (sealed.empty()) return "";
    // No key is made here, since a new one could not open a file sealed earlier.
    const Bytes key = loadKey(false);
    const std::string secret = key.empty() ? "" : open(key, name, sealed);
    if (secret.empty()) engine::log("CCredentialStore: the secret \"%s\" cannot be read", name.c_str());
    return secret;
}

bool CCredentialStore::Save(const std::string& name, const std::string& secret) {
    if (javaStoreInUse()) return engine::JniHelper::callStaticMethod<bool>(kJavaStore, "save", name, secret);
    const std::string path = PathOf(name);
    // Removing a secret that was not there counts as success; the key stays for the other secrets.
    if (secret.empty()) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    const Bytes key = loadKey(true);
    const std::string sealed = key.empty() ? "" : seal(key, name, secret);
    // The file is touched only once sealing has succeeded, so an earlier failure leaves the old
    // secret in place.
    if (!sealed.empty() &&
        engine::writeFileAtomically(path, sealed.data(), sealed.size(), engine::FileAccess::OwnerOnly))
        return true;
    engine::log("CCredentialStore: the secret \"%s\" could not be saved", name.c_str());
    return false;
}
