/*
 * Works on the text alone, so repeated slashes are handled but "." and ".." are not resolved.
 */
#include "engine/storage/path_utils.h"

namespace engine {
namespace path {

bool isAbsolute(const std::string& path) {
    return !path.empty() && path.front() == '/';
}

bool hasParentComponent(const std::string& path) {
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        // Whole components are compared: "a/../b" is caught at its second piece, while "a..b"
        // passes.
        if (path.compare(start, end - start, "..") == 0) return true;
        start = end + 1;
    }
    return false;
}

std::string withTrailingSlash(const std::string& path) {
    if (path.empty()) return path;
    size_t last = path.find_last_not_of('/');
    if (last == std::string::npos) return "/";
    return path.substr(0, last + 1) + '/';
}

std::string directoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // Skips the whole run of slashes, so "a//b" gives "a"; a trailing slash counts too, and "a/b/"
    // gives "a/b".
    size_t last = path.find_last_not_of('/', slash);
    if (last == std::string::npos) return "/";
    return path.substr(0, last + 1);
}

}  // namespace path
}  // namespace engine
