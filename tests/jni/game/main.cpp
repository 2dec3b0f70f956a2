// The game library's JNI test program: one Java machine for the run, libgame.so loaded through the
// stand-in activity before the first test, settings kept in a folder of their own.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/storage/file_utils.h"
#include "tests/jni/java_machine.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    char folder[] = "/tmp/jni-game-tests-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    engine::FileUtils::getInstance()->setWritablePath(folder);
    ::testing::AddGlobalTestEnvironment(
        new jni_testing::JavaMachine({PLATECUT_JAVA_JAR, GAME_TEST_JAR}, GAME_LIBRARY));
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}
