/*
 * Resolves resource names against an ordered list of roots, reads whole files into memory, and
 * hands writes to writeFileAtomically. The existence test and both readers go through
 * fullPathForFilename, whose empty result stands for missing or refused. One mutex guards the
 * instance pointer; a second, inside the object, guards the roots, their version and the writable
 * folder, and is not held while files are touched.
 */
#include "engine/storage/file_utils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "engine/base/log.h"
#include "engine/storage/atomic_write.h"
#include "engine/storage/path_utils.h"

namespace engine {

namespace {

std::mutex& instanceMutex() {
    static std::mutex m;
    return m;
}
std::unique_ptr<FileUtils>& instance() {
    static std::unique_ptr<FileUtils> p;
    return p;
}

// Versions of the roots, counted across instances.
unsigned long nextSearchPathsVersion() {
    // Shared by all instances and counting from 1, so a number does not come back after
    // destroyInstance, and a cache can use 0 for "not resolved yet".
    static std::atomic<unsigned long> last{0};
    return ++last;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string workingDirectory() {
    std::vector<char> buffer(4096);
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return "./";
    return path::withTrailingSlash(buffer.data());
}

template <typename Container>
Container readWholeFile(const std::string& fullPath) {
    Container content;
    // A failed lookup arrives here as an empty path and gives empty content without a log line.
    if (fullPath.empty()) return content;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(fullPath.c_str(), "rb"), &std::fclose);
    if (!file) {
        log("FileUtils: cannot open %s: %s", fullPath.c_str(), std::strerror(errno));
        return content;
    }
    char buffer[16384];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        content.insert(content.end(), buffer, buffer + n);
    }
    // fread returns 0 both at the end and on an error, so ferror has to tell them apart; a partly
    // read file is dropped rather than returned as if whole.
    if (std::ferror(file.get())) {
        log("FileUtils: read error in %s", fullPath.c_str());
        return Container();
    }
    return content;
}

}  // namespace

FileUtils::FileUtils() : m_searchPathsVersion(nextSearchPathsVersion()), m_writablePath(workingDirectory()) {}

FileUtils* FileUtils::getInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!instance()) instance().reset(new FileUtils());
    return instance().get();
}

// Pointers handed out by getInstance dangle after this, so no thread may still be using one.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(instanceMutex());
    instance().reset();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> roots;
    for (const std::string& p : paths) {
        // An empty root would stay empty and make names resolve against the working folder.
        if (!p.empty()) roots.push_back(path::withTrailingSlash(p));
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_searchPaths = std::move(roots);
    // Changed under the same lock as the roots. The two getters lock separately, so a cache should
    // read the version before it resolves names: a change in between then leaves it holding an old
    // number, and it resolves again.
    m_searchPathsVersion = nextSearchPathsVersion();
}

void FileUtils::addSearchPath(const std::string& p, bool front) {
    if (p.empty()) return;
    std::lock_guard<std::mutex> lock(m_mutex);
    auto where = front ? m_searchPaths.begin() : m_searchPaths.end();
    m_searchPaths.insert(where, path::withTrailingSlash(p));
    m_searchPathsVersion = nextSearchPathsVersion();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPaths;
}

unsigned long FileUtils::getSearchPathsVersion() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_searchPathsVersion;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    if (path::isAbsolute(name)) return isRegularFile(name) ? name : "";
    if (path::hasParentComponent(name)) {
        log("FileUtils: refused resource name outside the search paths: %s", name.c_str());
        return "";
    }
    // Walks a copy, so the lock is free during the stat calls. With roots "/a/" and "/b/", "x.png"
    // is tried as "/a/x.png", then "/b/x.png".
    for (const std::string& root : getSearchPaths()) {
        std::string candidate = root + name;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

bool FileUtils::isDirectoryExist(const std::string& p) const {
    return !p.empty() && isDirectory(p);
}

bool FileUtils::isAbsolutePath(const std::string& p) const {
    return path::isAbsolute(p);
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    return readWholeFile<std::vector<unsigned char>>(fullPathForFilename(name));
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWholeFile<std::string>(fullPathForFilename(name));
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_writablePath;
}

bool FileUtils::setWritablePath(const std::string& dir) {
    // Done before taking the lock, so slow folder creation does not block readers and a failure
    // leaves m_writablePath untouched.
    if (dir.empty() || !createDirectory(dir)) {
        log("FileUtils: cannot use '%s' as the writable path", dir.c_str());
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writablePath = path::withTrailingSlash(dir);
    return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& p) const {
    return writeFileAtomically(p, text.data(), text.size());
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& bytes, const std::string& p) const {
    return writeFileAtomically(p, bytes.data(), bytes.size());
}

bool FileUtils::removeFile(const std::string& p) const {
    if (::unlink(p.c_str()) == 0) return true;
    if (errno != ENOENT) log("FileUtils: cannot remove %s: %s", p.c_str(), std::strerror(errno));
    return false;
}

bool FileUtils::createDirectory(const std::string& p) const {
    if (p.empty()) return false;
    if (isDirectory(p)) return true;
    std::string parent = path::directoryOf(p);
    // Parents come first because mkdir makes one level: "saves/a/b" recurses to "saves/a", then
    // "saves", whose parent "." ends it.
    if (parent != p && parent != "." && parent != "/" && !createDirectory(parent)) return false;
    // EEXIST counts as success when a folder stands there: another thread may have just made it,
    // or the path ends in a slash, as in "a/b/", whose parent "a/b" the recursion has already
    // created.
    if (::mkdir(p.c_str(), 0777) == 0 || (errno == EEXIST && isDirectory(p))) return true;
    log("FileUtils: cannot create folder %s: %s", p.c_str(), std::strerror(errno));
    return false;
}

}  // namespace engine
