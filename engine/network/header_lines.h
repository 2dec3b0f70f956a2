#pragma once
// The header lines of an HTTP reply, as libcurl hands them over (one call per line, line end
// included), and the lookup of a header in them.
//
// Promises:
// - `keepHeaderLine` keeps the lines of the last reply only: a status line ("HTTP/...") starts a
//   new reply, as after a redirect or an interim 100 Continue, and drops the lines kept before it.
//   A kept line has its line end and trailing spaces cut off; blank lines and status lines are not
//   kept. Any bytes are accepted.
// - `findHeader` gives the value of the first line whose name (the text before its first colon)
//   is `name` in any case, without the blanks after the colon; empty text when no line has it.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Adds the `size` bytes at `data`, one line of a reply's header, to `lines`.
void keepHeaderLine(std::vector<std::string>& lines, const char* data, std::size_t size);

// The value of the first line of `lines` named `name` (any case), or empty text.
std::string findHeader(const std::vector<std::string>& lines, const std::string& name);

}  // namespace engine
