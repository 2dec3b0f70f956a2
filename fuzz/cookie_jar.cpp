// The cookie file: whatever it holds, the jar takes it and saves a cookie file; a file the jar
// wrote reads back into a fresh jar as the same cookies, so saving it again writes the same text.
#include <memory>

#include "engine/storage/file_utils.h"
#include "fuzz/support/fuzz_harness.h"
#include "net/CookieJar.h"

namespace {

struct EasyCleanup {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Easy = std::unique_ptr<CURL, EasyCleanup>;

// The file's text after a fresh jar has taken the file and saved it.
std::string takeAndSave(const std::string& path) {
    CookieJar jar;
    const Easy transfer(curl_easy_init());
    if (!transfer || jar.attach(transfer.get(), path) != CURLE_OK) __builtin_trap();
    jar.save(transfer.get(), path);
    return engine::FileUtils::getInstance()->getStringFromFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzing::writeWritable("cookieFile.txt", data, size);
    const std::string first = takeAndSave(path);
    if (first.compare(0, 28, "# Netscape HTTP Cookie File\n") != 0) __builtin_trap();
    const std::string own = takeAndSave(path);
    if (takeAndSave(path) != own) __builtin_trap();
    return 0;
}
