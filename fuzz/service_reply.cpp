// Replies of the web service: the first byte picks the action, the second the sender's value, the
// rest is the reply text, read the way a finished transfer hands it over.
#include "fuzz/support/fuzz_harness.h"
#include "fuzz/support/no_network.h"
#include "net/CSNSManager.h"
#include "net/CSNSRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    static const bool ready = (fuzzing::keepOffTheNetwork(), fuzzing::harness(), true);
    (void)ready;
    HttpState state;
    state.stAction.id = data[0] & 0x3f;
    state.iExtra = static_cast<int8_t>(data[1]);
    state.sData = fuzzing::text(data + 2, size - 2);
    state.bJsonValid = true;
    state.bHttpOk = true;
    state.sTag = std::to_string(state.stAction.id);
    CSNSManager::GetInstance()->OnNetworkCallbackDataParse(state);
    CSNSManager::DestroyInstance();
    fuzzing::harness().frame();
    return 0;
}
