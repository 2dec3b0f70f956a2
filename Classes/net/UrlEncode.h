#pragma once
// Form and URL encoding of one value: every byte other than the unreserved characters
// A-Z a-z 0-9 - _ . ~ becomes %XX (upper-case hex), so the value can stand in a form body or a query.

#include <string>

// The encoded form of `value`.
std::string UrlEncode(const std::string& value);
