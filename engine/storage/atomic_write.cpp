#include "engine/storage/atomic_write.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/base/log.h"
#include "engine/storage/path_utils.h"

namespace engine {

namespace {

// Owns one file descriptor; close() reports whether the last write-back succeeded.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }
    bool close() {
        int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, bytes, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

constexpr char kTemporaryMark[] = ".tmp-";

// A name beside `path` that no other writer in this or another process picks at the same time.
std::string temporaryNameFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return formatString("%s%s%ld-%u", path.c_str(), kTemporaryMark, static_cast<long>(::getpid()), ++counter);
}

bool allDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The writer's process id of a temporary's file name, or 0 when the name is not one of ours.
long writerOf(const std::string& name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos || mark == 0) return 0;
    const std::string rest = name.substr(mark + sizeof(kTemporaryMark) - 1);
    const size_t dash = rest.find('-');
    if (dash == std::string::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1)))
        return 0;
    if (dash > 9) return 0;  // no process id has ten digits
    return std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
}

bool processIsGone(long pid) {
    return pid > 0 && pid != static_cast<long>(::getpid()) && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
           errno == ESRCH;
}

// Makes the rename itself durable; a failure here does not undo the (already visible) new file.
void syncDirectory(const std::string& directory) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

enum class Placing { Replace, OnlyIfMissing };

// Writes a flushed temporary beside `path` and puts it in place: renamed over the target, or linked
// as the target only where there is none (the link fails when one is there, and the temporary goes).
bool writeAndPlace(const std::string& path, const void* data, size_t size, FileAccess access,
                   Placing placing) {
    std::string temporary = temporaryNameFor(path);
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    if (!file.valid()) {
        log("writeFile: cannot create a temporary beside %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    const char* failedStep = nullptr;
    if (!writeAll(file.get(), static_cast<const unsigned char*>(data), size)) {
        failedStep = "write";
    } else if (::fsync(file.get()) != 0) {
        failedStep = "flush";
    } else if (!file.close()) {
        failedStep = "close";
    } else if (placing == Placing::Replace) {
        if (::rename(temporary.c_str(), path.c_str()) != 0) failedStep = "rename";
    } else if (::link(temporary.c_str(), path.c_str()) != 0) {
        failedStep = "link";
    } else {
        ::unlink(temporary.c_str());
    }
    if (failedStep) {
        int error = errno;
        ::unlink(temporary.c_str());
        if (error != EEXIST || placing != Placing::OnlyIfMissing)
            log("writeFile: %s failed for %s: %s", failedStep, path.c_str(), std::strerror(error));
        return false;
    }
    syncDirectory(path::directoryOf(path));
    return true;
}

}  // namespace

bool writeFileAtomically(const std::string& path, const void* data, size_t size, FileAccess access) {
    return writeAndPlace(path, data, size, access, Placing::Replace);
}

bool createFileAtomically(const std::string& path, const void* data, size_t size, FileAccess access) {
    return writeAndPlace(path, data, size, access, Placing::OnlyIfMissing);
}

int removeAbandonedTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    int removed = 0;
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored) || !processIsGone(writerOf(entry->path().filename().string())))
            continue;
        if (fs::remove(entry->path(), ignored)) ++removed;
    }
    if (removed > 0)
        log("writeFile: removed %d temporaries left by ended processes under %s", removed, folder.c_str());
    return removed;
}

}  // namespace engine
