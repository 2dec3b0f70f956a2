#pragma once
// Text across the Java boundary: UTF-8 on our side, Java strings on the other.
//
// Both directions go through UTF-16 (NewString / GetStringRegion), never through JNI's modified
// UTF-8, so characters outside the basic plane and embedded NULs arrive unchanged. Malformed UTF-8
// becomes U+FFFD (see utf16.h).

#include <jni.h>

#include <string>

#include "engine/platform/local_ref.h"

namespace engine {

// The text of a Java string as UTF-8; a null string gives empty text.
std::string jstringToUtf8(JNIEnv* env, jstring text);
// A new Java string holding `text`; null (with the failure cleared and logged) only when Java is out
// of memory.
LocalRef<jstring> newJavaString(JNIEnv* env, const std::string& text);

}  // namespace engine
