// The user cache file: whatever it holds, the manager starts; what it then writes reads back to the
// same records, so a second save writes the same text.
#include "engine/storage/file_utils.h"
#include "fuzz/support/fuzz_harness.h"
#include "net/CSNSManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = fuzzing::writeWritable("sns_user_db", data, size);
    (void)fuzzing::harness();
    CSNSManager::DestroyInstance();
    CSNSManager* manager = CSNSManager::GetInstance();
    if (!manager->OnSaveUserCacheData()) __builtin_trap();
    const std::string first = files->getStringFromFile(path);
    CSNSManager::DestroyInstance();
    if (!CSNSManager::GetInstance()->OnSaveUserCacheData()) __builtin_trap();
    if (files->getStringFromFile(path) != first) __builtin_trap();
    CSNSManager::DestroyInstance();
    // A frame empties the autorelease pool of the records.
    fuzzing::harness().frame();
    return 0;
}
