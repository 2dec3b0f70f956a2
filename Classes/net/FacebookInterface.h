#pragma once
// FacebookInterface: the static calls into the Java Facebook plug-in. Each call finds its static Java
// method by class, name and signature and calls it on the calling (main) thread; when the method or
// the Java machine is missing nothing is called, isLogin answers false and getStatus empty text.
// The event id passed to Java comes back with the plug-in's answer (see FacebookMgr).

#include <string>

// The plug-in's Java classes.
extern const char* const FBJavaClassName;
extern const char* const FBJavaLoginClassName;
extern const char* const FBJavaFriendClassName;
extern const char* const FBJavaPostClassName;
extern const char* const FBJavaSendRequestsClassName;

class FacebookInterface {
  public:
    // Starts the plug-in's login as exchange `id`; `text` may be null.
    static void login(int id, const char* text);
    // Logs out (exchange 3).
    static void logout();
    // Whether the plug-in holds a Facebook login.
    static bool isLogin();
    // The plug-in's status text (exchange 4).
    static std::string getStatus();
    // A Graph request at `path` with `params` as exchange `id`; null texts go as "".
    static void request(int id, const char* path, const char* params);
    // Opens the friend picker (exchange 5).
    static void pickFriend();
    // Posts a status (exchange 6) with the five texts, all required.
    static void postStatus(const char* name, const char* caption, const char* description, const char* link,
                           const char* picture);
    // Opens the request dialog (exchange 7).
    static void sendRequests();
    // Invites the friends of `ids` (null goes as "").
    static void SendInvite(const char* ids);
    // Does nothing: the plug-in makes its Graph requests through `request`.
    static void graphRequest(int id, const char* path, const char* params);
    // Logs the state change.
    static void OnStateChangeHandler(int state, const char* text);
};
