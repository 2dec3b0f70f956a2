#include "net/CCredentialStore.h"

#include <errno.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"

namespace {

// A descriptor closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    // Closes now; false when the last write-back failed.
    bool close() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool writeAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        done += static_cast<std::size_t>(count);
    }
    return true;
}

// Replaces `path` with `text` through a temporary beside it, created with mode 0600 by mkstemp.
bool writePrivately(const std::string& path, const std::string& text) {
    std::vector<char> temporary(path.begin(), path.end());
    const std::string suffix = ".XXXXXX";
    temporary.insert(temporary.end(), suffix.begin(), suffix.end());
    temporary.push_back('\0');
    Descriptor file(::mkstemp(temporary.data()));
    if (file.get() < 0) return false;
    bool written = writeAll(file.get(), text) && ::fsync(file.get()) == 0;
    written = file.close() && written;
    if (written && std::rename(temporary.data(), path.c_str()) == 0) return true;
    ::unlink(temporary.data());
    return false;
}

}  // namespace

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
    if (writePrivately(path, secret)) return true;
    engine::log("CCredentialStore: the secret \"%s\" could not be saved", name.c_str());
    return false;
}
