#pragma once
// The engine's view of the file system: where resources are looked up and where the game may write.
//
// Resources are named relative to an ordered list of search roots; the first root holding the file
// wins. A name with a ".." component is refused (and logged), because names also come from
// downloaded data and must not reach outside the roots. An absolute path is taken as it is. A missing
// file gives an empty result, never an error. Every write replaces the whole file through a temporary
// beside it (see atomic_write.h). All members are safe to call from any thread.

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class FileUtils {
  public:
    // The one instance, created at first use.
    static FileUtils* getInstance();
    // Drops the instance so the next getInstance() starts from the defaults (for tests).
    static void destroyInstance();

    FileUtils(const FileUtils&) = delete;
    FileUtils& operator=(const FileUtils&) = delete;

    // Replaces the resource roots, searched in the given order. Each root gets a trailing '/'.
    void setSearchPaths(const std::vector<std::string>& paths);
    // Adds one root at the end, or at the front when `front` is true.
    void addSearchPath(const std::string& path, bool front = false);
    // The roots in search order, each ending in '/'. Empty by default: the host sets them.
    std::vector<std::string> getSearchPaths() const;
    // A number that changes whenever the roots change (and is never the same for two instances), so
    // that a cache of resolved names knows when to resolve them again.
    unsigned long getSearchPathsVersion() const;

    // Full path of a regular file: `name` under the first root holding it, or `name` itself when it is
    // absolute and exists; "" when missing or refused.
    std::string fullPathForFilename(const std::string& name) const;
    // Whether fullPathForFilename(name) finds a regular file.
    bool isFileExist(const std::string& name) const;
    // Whether `path` (taken as it is, not searched) is an existing folder.
    bool isDirectoryExist(const std::string& path) const;
    // Whether `path` starts at the root.
    bool isAbsolutePath(const std::string& path) const;

    // The whole content of a resource; empty when missing or unreadable.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // The whole content of a resource as text; empty when missing or unreadable.
    std::string getStringFromFile(const std::string& name) const;

    // The folder the game writes to, ending in '/'. Defaults to the working folder at creation.
    std::string getWritablePath() const;
    // Sets the writable folder, creating it (and its parents) if missing. Returns false and keeps the
    // previous folder when it cannot be created.
    bool setWritablePath(const std::string& dir);

    // Replaces the file at `path` (taken as it is) with `text`; false, and the old file intact, on failure.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    // Replaces the file at `path` (taken as it is) with `bytes`; false, and the old file intact, on failure.
    bool writeDataToFile(const std::vector<unsigned char>& bytes, const std::string& path) const;
    // Deletes the file at `path`; false when it was missing or could not be removed.
    bool removeFile(const std::string& path) const;
    // Creates the folder `path` and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path) const;

  private:
    FileUtils();

    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
    unsigned long m_searchPathsVersion;
    std::string m_writablePath;
};

}  // namespace engine
