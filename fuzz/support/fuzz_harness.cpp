/*
 * Keeps one harness for the whole process, built by the first call that needs it, and puts input
 * bytes into its resource and writable folders. The write helpers call harness() themselves, so
 * they work before any explicit set-up.
 */
#include "fuzz/support/fuzz_harness.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/log.h"

namespace fuzzing {

namespace {

testing_support::Harness* made = nullptr;

// The harness is never destroyed: at exit the engine's own statics may already be gone. Only its
// folders are removed.
void removeFolders() {
    std::filesystem::remove_all(made->resources().path());
    std::filesystem::remove_all(made->writable().path());
}

}  // namespace

testing_support::Harness& harness() {
    if (!made) {
        made = new testing_support::Harness();
        // Registered only once `made` is set, because removeFolders() dereferences it without a
        // test.
        std::atexit(removeFolders);
        const char* show = std::getenv("PLATECUT_FUZZ_LOG");
        // Only the first character counts: "1" and "10" show the log, while "0", an empty value or
        // an unset variable drop it.
        const bool shown = show && *show == '1';
        engine::setLogSink([shown](const std::string& line) {
            if (shown) std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    return *made;
}

std::string text(const uint8_t* data, size_t size) {
    // The explicit length keeps zero bytes inside the input.
    return std::string(reinterpret_cast<const char*>(data), size);
}

std::vector<unsigned char> bytes(const uint8_t* data, size_t size) {
    return std::vector<unsigned char>(data, data + size);
}

std::string writeResource(const std::string& relative, const uint8_t* data, size_t size) {
    return harness().resources().write(relative, text(data, size));
}

std::string writeWritable(const std::string& relative, const uint8_t* data, size_t size) {
    return harness().writable().write(relative, text(data, size));
}

void copyShippedResource(const std::string& relative) {
    static std::set<std::string> copied;
    // A name already seen returns here, so a file overwritten since its copy is not restored.
    if (!copied.insert(relative).second) return;
    std::ifstream in(std::string(PLATECUT_RESOURCES_DIR) + "/" + relative, std::ios::binary);
    const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    harness().resources().write(relative, content);
}

}  // namespace fuzzing
