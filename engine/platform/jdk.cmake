# Finds the JDK: javac for the Java stand-in, jni.h for the bridge and libjvm for the JNI tests.
# FindJNI needs JAVA_HOME on Debian; without one, it is taken from the javac on the PATH, so that
# the headers, the machine and the compiler all come from the same JDK.
find_package(Java 17 REQUIRED COMPONENTS Development)
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" platecut_javac)
  cmake_path(GET platecut_javac PARENT_PATH platecut_java_bin)
  cmake_path(GET platecut_java_bin PARENT_PATH JAVA_HOME)
endif()
find_package(JNI REQUIRED COMPONENTS JVM)
