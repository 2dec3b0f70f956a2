// The host's touch-script reader: any text gives either touches in time order or an error naming a line.
#include "desktop/touch_script.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<host::ScriptedTouch> touches;
    std::string error;
    if (!host::parseTouchScript(fuzzing::text(data, size), touches, error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    for (size_t i = 1; i < touches.size(); ++i) {
        if (touches[i].time < touches[i - 1].time) __builtin_trap();
    }
    return 0;
}
