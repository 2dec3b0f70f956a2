/*
 * Forwards each request to a static Java method through JniHelper, mostly with an exchange number
 * as the first argument. login and request take that number from the caller, while other calls use
 * a constant from this file. Only isLogin and getStatus hand a result straight back.
 */
#include "net/FacebookInterface.h"

#include "engine/base/log.h"
#include "engine/platform/jni_helper.h"

using engine::JniHelper;

const char* const FBJavaClassName = "org/FBPlugin/FacebookConnectPlugin";
const char* const FBJavaLoginClassName = "org/FBPlugin/FacebookConnectPlugin";
const char* const FBJavaFriendClassName = "org/FBPlugin/FacebookPickFriendPlugin";
const char* const FBJavaPostClassName = "org/FBPlugin/FacebookPostPlugin";
const char* const FBJavaSendRequestsClassName = "org/FBPlugin/FacebookSendRequestsPlugin";

namespace {

// Numbers for the calls whose callers pass no id. As the number comes back with the answer,
// changing one also changes what the receiver of the answer sees.
constexpr int kLogoutExchange = 3;
constexpr int kStatusExchange = 4;
constexpr int kPickFriendExchange = 5;
constexpr int kPostStatusExchange = 6;
constexpr int kSendRequestsExchange = 7;

// Building a std::string from a null pointer is undefined, so optional texts pass through here
// first.
const char* orEmpty(const char* text) {
    return text ? text : "";
}

}  // namespace

void FacebookInterface::login(int id, const char* text) {
    // The text is passed on as the raw pointer, without orEmpty, so a null stays null on its way
    // to the helper.
    JniHelper::callStaticMethod(FBJavaLoginClassName, "login", id, text);
}

void FacebookInterface::logout() {
    JniHelper::callStaticMethod(FBJavaClassName, "logout", kLogoutExchange);
}

bool FacebookInterface::isLogin() {
    return JniHelper::callStaticMethod<bool>(FBJavaClassName, "isLogin");
}

std::string FacebookInterface::getStatus() {
    return JniHelper::callStaticMethod<std::string>(FBJavaClassName, "getStatus", kStatusExchange);
}

void FacebookInterface::request(int id, const char* path, const char* params) {
    JniHelper::callStaticMethod(FBJavaClassName, "request", id, std::string(orEmpty(path)),
                                std::string(orEmpty(params)));
}

void FacebookInterface::pickFriend() {
    JniHelper::callStaticMethod(FBJavaFriendClassName, "pickFriend", kPickFriendExchange);
}

void FacebookInterface::postStatus(const char* name, const char* caption, const char* description,
                                   const char* link, const char* picture) {
    // Checked before the std::string conversions below, which must not get a null. Empty texts
    // pass and are posted as they are.
    if (!name || !caption || !description || !link || !picture) {
        engine::log("FacebookInterface::postStatus: every text is required, nothing is posted");
        return;
    }
    JniHelper::callStaticMethod(FBJavaPostClassName, "postStatus", kPostStatusExchange, std::string(name),
                                std::string(caption), std::string(description), std::string(link),
                                std::string(picture));
}

void FacebookInterface::sendRequests() {
    JniHelper::callStaticMethod(FBJavaSendRequestsClassName, "sendRequests", kSendRequestsExchange);
}

void FacebookInterface::SendInvite(const char* ids) {
    JniHelper::callStaticMethod(FBJavaSendRequestsClassName, "sendInvite", std::string(orEmpty(ids)));
}

void FacebookInterface::graphRequest(int, const char*, const char*) {}

// The text parameter is unnamed and does not reach the log.
void FacebookInterface::OnStateChangeHandler(int state, const char*) {
    engine::log("FacebookInterface::OnStateChangeHandler state ====%d", state);
}
