// The native function that the Java feedback screen calls, on a thread of its own: it copies the
// text and hands the sending to the main thread.
#include <jni.h>

#include <string>

#include "JniMainThread.h"
#include "engine/platform/jni_string.h"
#include "net/CSNSManager.h"

extern "C" {

JNIEXPORT void JNICALL Java_com_feedback_FeedbackActivity_SNSActionFeedback(JNIEnv* env, jclass,
                                                                            jstring content, jstring) {
    std::string text = content ? engine::jstringToUtf8(env, content) : std::string();
    handToMainThread(__func__,
                     [text = std::move(text)] { CSNSManager::GetInstance()->ActionFeedback(text, ""); });
}

}  // extern "C"
