#pragma once
// UILoginLogicLayer: the invisible controller of a Facebook login started from a screen. Its owner
// adds it, gives it an outcome callback (initLogic) and calls OnLoginAction(1): with a network the
// connecting dialog "UILoginLogicConnectingNet" goes on the running scene (z 20) and the Facebook
// login starts; without one an "Internet Error" tip opens and nothing is sent or reported. The
// controller follows the login through CSNSManager's notifications: the service's login (10) turns
// the dialog's text, the score synchronisation (16) closes it, toasts "Successful Login!", saves the
// login settings and reports 1. A Facebook failure of the login, "/me" or "/me/friends" outside an
// automatic login opens a "CONNECTION FAILED!" dialog whose button retries; such failures, other
// Facebook failures and the answer for one user report 0. A refused automatic service login opens
// a retry dialog and reports nothing. Reporting an outcome removes the controller; its destruction
// closes the connecting dialog.
//
// A retry dialog can outlive the controller that opened it, so a retry never calls back into one: it
// starts a controller of its own on the running scene that closes the connecting dialog when its
// login ends and reports to nobody. Main thread only.

#include <functional>
#include <string>

#include "CBaseLayer.h"
#include "net/INetworkObserver.h"

class UIConnectingLayer;

// The outcome of a login for the screen that started it.
enum ENMUILOGINLOGIC { ENM_UILOGIN_FAILED = 0, ENM_UILOGIN_SUCCEED = 1 };

class UILoginLogicLayer : public CBaseLayer, public INetworkObserver {
  public:
    // The node name of the connecting dialog on the running scene.
    static constexpr const char* kConnectingName = "UILoginLogicConnectingNet";

    // A new controller observing CSNSManager; null when it cannot be initialised.
    static UILoginLogicLayer* create();
    // Stops observing and closes the connecting dialog.
    ~UILoginLogicLayer() override;
    bool init() override;
    // The controller shows nothing.
    void ShowUI() override {}
    void UpdateView() override {}

    // Keeps `flag` (not consulted) and the outcome callback; true.
    virtual bool initLogic(bool flag, const std::function<void(ENMUILOGINLOGIC)>& callback);
    // Starts a login of kind `kind` (1 Facebook; other kinds only end the automatic login).
    void OnLoginAction(int kind);
    void OnNetworkNotify(int actionId, STNotifyState state) override;
    // Facebook event `event` relayed by CSNSManager, `error` -1 for a failure.
    void OnNotify(int event, int error);

    // The running scene's connecting dialog, or null.
    static UIConnectingLayer* GetConnectingLayer();
    // The running scene's connecting dialog, made (z 20) when missing, shown; null without a scene.
    static UIConnectingLayer* ShowConnectingLayer();
    // Removes the running scene's connecting dialog, if any.
    static void CloseConnectingLayer();
    // The retries of the failure dialogs: on 1 the connecting dialog and a new automatic login, or
    // a new Facebook login, followed by a controller of their own; other values do nothing.
    static void OnRetryAutoLogin(int result);
    static void OnRetryFacebookLogin(int result);

    std::string getDescription() const override { return "UILoginLogicLayer"; }

  protected:
    UILoginLogicLayer() = default;

  private:
    // Reports `result` to the owner and removes the controller, when a callback is set.
    void finish(ENMUILOGINLOGIC result);
    // Opens a failure dialog on the running scene at `z` with `text` and the retry `retry`.
    static void openFailureDialog(int z, const std::string& text, void (*retry)(int));
    // Puts a controller that reports to nobody on the running scene.
    static void followRetry();

    bool m_bLogicFlag = false;
    std::function<void(ENMUILOGINLOGIC)> m_fnLoginCallback;
};
