#include "engine/platform/jni_string.h"

#include "engine/platform/jni_helper.h"
#include "engine/platform/utf16.h"

namespace engine {

std::string jstringToUtf8(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (JniHelper::clearPendingException(env, "reading a Java string")) return {};
    return utf16ToUtf8(units);
}

LocalRef<jstring> newJavaString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8ToUtf16(text);
    LocalRef<jstring> result(
        env, env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size())));
    if (JniHelper::clearPendingException(env, "making a Java string")) result.reset();
    return result;
}

}  // namespace engine
