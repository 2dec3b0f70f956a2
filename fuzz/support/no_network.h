#pragma once
// For fuzz programs whose input names addresses: every transfer of this process goes to a proxy on
// the loopback discard port, which refuses, so no input ever reaches another machine.

namespace fuzzing {

// Points every proxy variable libcurl reads at 127.0.0.1:9 and drops the exceptions.
void keepOffTheNetwork();

}  // namespace fuzzing
