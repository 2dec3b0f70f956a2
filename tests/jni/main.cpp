// The JNI test program: one Java machine for the whole run, set up before the first test.
#include <gtest/gtest.h>

#include "tests/jni/java_machine.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(
        new jni_testing::JavaMachine({PLATECUT_JAVA_JAR, JNI_TEST_JAR}, JNI_TEST_LIBRARY));
    return RUN_ALL_TESTS();
}
