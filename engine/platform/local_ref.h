#pragma once
// LocalRef: owns one JNI local reference and deletes it when it goes out of scope.
//
// Native threads attached by the engine never return to Java, so their local references would pile
// up until the thread ends; every reference the bridge makes is therefore held by a LocalRef.

#include <jni.h>

#include <utility>

namespace engine {

template <typename T>
class LocalRef {
  public:
    LocalRef() = default;
    // Takes over `ref` (may be null), made in `env`.
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    LocalRef(LocalRef&& other) noexcept
        : m_env(std::exchange(other.m_env, nullptr)), m_ref(std::exchange(other.m_ref, nullptr)) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            m_env = std::exchange(other.m_env, nullptr);
            m_ref = std::exchange(other.m_ref, nullptr);
        }
        return *this;
    }
    ~LocalRef() { reset(); }

    // Deletes the reference now.
    void reset() {
        if (m_ref) m_env->DeleteLocalRef(m_ref);
        m_ref = nullptr;
    }
    // Gives up ownership and returns the reference.
    T release() { return std::exchange(m_ref, nullptr); }
    T get() const { return m_ref; }
    explicit operator bool() const { return m_ref != nullptr; }

  private:
    JNIEnv* m_env = nullptr;
    T m_ref = nullptr;
};

}  // namespace engine
