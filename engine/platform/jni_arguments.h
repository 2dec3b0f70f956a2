#pragma once
// Internals of JniHelper::callStaticMethod: the Java type of each C++ type and the conversion of
// arguments into jvalues. The Java strings made for one call live exactly as long as the call.

#include <jni.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/jni_string.h"
#include "engine/platform/local_ref.h"

namespace engine {
namespace jni_detail {

template <typename T>
constexpr bool kIsText =
    std::is_same_v<T, std::string> || std::is_same_v<T, const char*> || std::is_same_v<T, char*>;

template <typename T, typename = void>
struct JavaTypeOf {
    static_assert(sizeof(T) == 0, "Java arguments are bool, 32- or 64-bit integers, float or text");
};
template <>
struct JavaTypeOf<void> {
    static const char* signature() { return "V"; }
};
template <>
struct JavaTypeOf<bool> {
    static const char* signature() { return "Z"; }
};
template <>
struct JavaTypeOf<float> {
    static const char* signature() { return "F"; }
};
template <typename T>
struct JavaTypeOf<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) == 4>> {
    static const char* signature() { return "I"; }
};
template <typename T>
struct JavaTypeOf<T, std::enable_if_t<std::is_integral_v<T> && sizeof(T) == 8>> {
    static const char* signature() { return "J"; }
};
template <typename T>
struct JavaTypeOf<T, std::enable_if_t<kIsText<T>>> {
    static const char* signature() { return "Ljava/lang/String;"; }
};

// The Java type of an argument or result type as written by the caller (string literals included).
template <typename T>
using JavaType = JavaTypeOf<std::decay_t<T>>;

class JavaArguments {
  public:
    explicit JavaArguments(JNIEnv* env) : m_env(env) {}

    jvalue convert(bool value) {
        jvalue v;
        v.z = value ? JNI_TRUE : JNI_FALSE;
        return v;
    }
    jvalue convert(float value) {
        jvalue v;
        v.f = value;
        return v;
    }
    template <typename T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    jvalue convert(T value) {
        jvalue v;
        if constexpr (sizeof(T) == 8) {
            v.j = static_cast<jlong>(value);
        } else {
            v.i = static_cast<jint>(value);
        }
        return v;
    }
    jvalue convert(const std::string& text) { return keep(newJavaString(m_env, text)); }
    jvalue convert(const char* text) {
        if (!text) {
            jvalue v;
            v.l = nullptr;
            return v;
        }
        return keep(newJavaString(m_env, text));
    }

  private:
    jvalue keep(LocalRef<jstring> text) {
        jvalue v;
        v.l = text.get();
        m_strings.push_back(std::move(text));
        return v;
    }

    JNIEnv* m_env;
    std::vector<LocalRef<jstring>> m_strings;
};

}  // namespace jni_detail
}  // namespace engine
