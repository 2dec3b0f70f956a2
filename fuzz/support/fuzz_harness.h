#pragma once
// What every fuzz program shares: one engine harness for the whole run (headless view, manual clock,
// fixed seed, temporary resource and writable folders), made on first use, with the engine's log
// dropped so that millions of inputs do not flood the terminal (PLATECUT_FUZZ_LOG=1 shows it).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/harness.h"

namespace fuzzing {

// The run's harness; its folders live until the program ends.
testing_support::Harness& harness();

// The input as text or bytes.
std::string text(const uint8_t* data, size_t size);
std::vector<unsigned char> bytes(const uint8_t* data, size_t size);

// Writes the input under the resource folder as `relative`; the full path.
std::string writeResource(const std::string& relative, const uint8_t* data, size_t size);
// Writes the input under the writable folder as `relative`; the full path.
std::string writeWritable(const std::string& relative, const uint8_t* data, size_t size);

// Copies the repository's resource `relative` (Resources/...) into the resource folder once.
void copyShippedResource(const std::string& relative);

}  // namespace fuzzing
