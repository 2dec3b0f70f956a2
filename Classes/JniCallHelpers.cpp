/*
 * Forwards each call to a static Java method through JniHelper, turning the order method, class
 * into class, method. JNI finds a method by name and signature, so the overload picked by the C++
 * argument types has to fit the Java parameters, and the result type has to fit the Java return
 * type.
 */
#include "JniCallHelpers.h"

#include "engine/platform/jni_helper.h"

using engine::JniHelper;

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className) {
    JniHelper::callStaticMethod<void>(className, method);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, const char* text) {
    JniHelper::callStaticMethod<void>(className, method, text);
}

// All four parameters have the same type, so swapped arguments still compile; the method name
// comes first, then the class.
void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, const char* text1,
                                       const char* text2) {
    JniHelper::callStaticMethod<void>(className, method, text1, text2);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, const char* text,
                                       int value) {
    JniHelper::callStaticMethod<void>(className, method, text, value);
}

// The type of the last argument alone chooses among the text overloads: true comes here, 1 goes to
// int, and a Java long needs an int64_t.
void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, const char* text,
                                       bool value) {
    JniHelper::callStaticMethod<void>(className, method, text, value);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, const char* text,
                                       int64_t value) {
    JniHelper::callStaticMethod<void>(className, method, text, value);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, bool value) {
    JniHelper::callStaticMethod<void>(className, method, value);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, int value) {
    JniHelper::callStaticMethod<void>(className, method, value);
}

// Has the same parameters as the int overload above and differs in its result, which overloading
// cannot tell apart, hence the separate name.
bool JniCallHelpers::jniTryVoidCall(const char* method, const char* className, int value) {
    return JniHelper::tryCallStaticVoidMethod(className, method, value);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, unsigned int value) {
    // Java has no unsigned int, so the same 32 bits arrive signed: 4294967295 becomes -1.
    JniHelper::callStaticMethod<void>(className, method, static_cast<int>(value));
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, int value1, int value2) {
    JniHelper::callStaticMethod<void>(className, method, value1, value2);
}

void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, int64_t value) {
    JniHelper::callStaticMethod<void>(className, method, value);
}

// Pass 1.5f, not 1.5: a double converts equally well to several of these overloads, and the call
// would be ambiguous.
void JniCallHelpers::jniCommonVoidCall(const char* method, const char* className, float value) {
    JniHelper::callStaticMethod<void>(className, method, value);
}

int JniCallHelpers::jniCommonIntCall(const char* method, const char* className, const char* text) {
    return JniHelper::callStaticMethod<int>(className, method, text);
}

int JniCallHelpers::jniCommonIntCall(const char* method, const char* className, const char* text,
                                     bool value) {
    return JniHelper::callStaticMethod<int>(className, method, text, value);
}

bool JniCallHelpers::jniCommonBoolCall(const char* method, const char* className) {
    return JniHelper::callStaticMethod<bool>(className, method);
}

bool JniCallHelpers::jniCommonBoolCall(const char* method, const char* className, unsigned int value) {
    // Values above 2147483647 arrive negative, as in the unsigned void call.
    return JniHelper::callStaticMethod<bool>(className, method, static_cast<int>(value));
}

float JniCallHelpers::jniCommonFloatCall(const char* method, const char* className) {
    return JniHelper::callStaticMethod<float>(className, method);
}

// The text comes back as a std::string by value, so the caller has no Java reference to release.
std::string JniCallHelpers::jniCommonStringCall(const char* method, const char* className) {
    return JniHelper::callStaticMethod<std::string>(className, method);
}
