#pragma once
// Small, pure helpers on slash-separated paths; nothing here touches the file system.

#include <string>

namespace engine {
namespace path {

// Whether `path` starts at the root ("/...").
bool isAbsolute(const std::string& path);
// Whether some component of `path` is "..", i.e. the path could climb out of the folder it is joined to.
bool hasParentComponent(const std::string& path);
// `path` with exactly one '/' at its end ("" stays "").
std::string withTrailingSlash(const std::string& path);
// The folder part of `path` without the final '/' ("a/b" -> "a", "/b" -> "/", "b" -> ".").
std::string directoryOf(const std::string& path);

}  // namespace path
}  // namespace engine
