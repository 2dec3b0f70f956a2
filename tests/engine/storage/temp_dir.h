#pragma once
// A fresh folder under the system's temporary folder, removed with its content when the test ends.

#include <string>
#include <vector>

namespace storage_test {

class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder, without a trailing '/'.
    const std::string& path() const { return m_path; }
    // `name` inside the folder.
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

  private:
    std::string m_path;
};

// Writes `content` to `path` directly (test set-up, not the code under test).
void writeFile(const std::string& path, const std::string& content);
// The whole content of `path`, or "<missing>".
std::string readFile(const std::string& path);
// The names in folder `path`, sorted.
std::vector<std::string> listFolder(const std::string& path);

}  // namespace storage_test
