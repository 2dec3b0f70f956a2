#pragma once
// JniCallHelpers: calls of static Java methods by method name, class name and arguments, each
// overload with its one fixed signature (written next to it). The thread is attached to the Java
// machine when needed. When the method cannot be found, or there is no Java machine, no call is
// made and the result is 0, false or empty text. Text goes over as UTF-8; a null Java string
// comes back as empty text.

#include <cstdint>
#include <string>

class JniCallHelpers {
  public:
    // ()V
    static void jniCommonVoidCall(const char* method, const char* className);
    // (Ljava/lang/String;)V
    static void jniCommonVoidCall(const char* method, const char* className, const char* text);
    // (Ljava/lang/String;Ljava/lang/String;)V
    static void jniCommonVoidCall(const char* method, const char* className, const char* text1,
                                  const char* text2);
    // (Ljava/lang/String;I)V
    static void jniCommonVoidCall(const char* method, const char* className, const char* text, int value);
    // (Ljava/lang/String;Z)V
    static void jniCommonVoidCall(const char* method, const char* className, const char* text, bool value);
    // (Ljava/lang/String;J)V
    static void jniCommonVoidCall(const char* method, const char* className, const char* text, int64_t value);
    // (Z)V
    static void jniCommonVoidCall(const char* method, const char* className, bool value);
    // (I)V
    static void jniCommonVoidCall(const char* method, const char* className, int value);
    // (I)V, and whether the call was made and returned without a Java exception.
    static bool jniTryVoidCall(const char* method, const char* className, int value);
    // (I)V, the value passed on as a Java int
    static void jniCommonVoidCall(const char* method, const char* className, unsigned int value);
    // (II)V
    static void jniCommonVoidCall(const char* method, const char* className, int value1, int value2);
    // (J)V
    static void jniCommonVoidCall(const char* method, const char* className, int64_t value);
    // (F)V
    static void jniCommonVoidCall(const char* method, const char* className, float value);

    // (Ljava/lang/String;)I
    static int jniCommonIntCall(const char* method, const char* className, const char* text);
    // (Ljava/lang/String;Z)I
    static int jniCommonIntCall(const char* method, const char* className, const char* text, bool value);

    // ()Z
    static bool jniCommonBoolCall(const char* method, const char* className);
    // (I)Z, the value passed on as a Java int
    static bool jniCommonBoolCall(const char* method, const char* className, unsigned int value);

    // ()F
    static float jniCommonFloatCall(const char* method, const char* className);

    // ()Ljava/lang/String;
    static std::string jniCommonStringCall(const char* method, const char* className);
};
