// The user settings database: a good database with a few values, its bytes then overwritten where
// the input says (pairs of a 16-bit offset and a byte). Whatever the file has become, the settings
// open, every read gives a value, and a value set afterwards reads back.
#include <filesystem>
#include <fstream>

#include "engine/storage/user_default.h"
#include "fuzz/support/fuzz_harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string folder = fuzzing::harness().writable().path();
    engine::UserDefault::destroyInstance();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) std::filesystem::remove_all(entry);

    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey("coins", 120);
    settings->setBoolForKey("sound", true);
    settings->setStringForKey("name", std::string("pl\0ayer", 7));
    settings->setDoubleForKey("time", 1.5);
    const std::string path = settings->getDatabasePath();
    engine::UserDefault::destroyInstance();

    {
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        file.seekg(0, std::ios::end);
        const long length = static_cast<long>(file.tellg());
        for (size_t i = 0; i + 3 <= size && length > 0; i += 3) {
            file.seekp((data[i] | data[i + 1] << 8) % length);
            file.put(static_cast<char>(data[i + 2]));
        }
    }

    settings = engine::UserDefault::getInstance();
    (void)settings->getIntegerForKey("coins");
    (void)settings->getBoolForKey("sound");
    (void)settings->getStringForKey("name");
    (void)settings->getDoubleForKey("time");
    (void)settings->getFloatForKey("coins");
    if (settings->setIntegerForKey("coins", 7) && settings->getIntegerForKey("coins") != 7) __builtin_trap();
    if (settings->setStringForKey("fresh", "x") && settings->getStringForKey("fresh") != "x")
        __builtin_trap();
    engine::UserDefault::destroyInstance();
    return 0;
}
