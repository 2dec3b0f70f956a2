#pragma once
// Default caps on the size of an HTTP reply body, for requests that do not set their own: replies
// of data (JSON and the like) and pictures. A reply past its cap fails its transfer.

#include <cstddef>

namespace engine {

constexpr std::size_t kDefaultMaxDataResponseSize = 2 * 1024 * 1024;
constexpr std::size_t kDefaultMaxPictureResponseSize = 8 * 1024 * 1024;

}  // namespace engine
