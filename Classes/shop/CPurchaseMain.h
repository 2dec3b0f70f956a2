#pragma once
// CPurchaseMain: in-app purchases made on the Java side. The caller sets the purchase kind and calls
// requestProducts, which asks the Java store for the product and puts a processing dialog
// (UIPurchaseLayer, named "UIPurchaseLayer") on the running scene. A request the store cannot be
// asked for (no Java machine, no such method, a Java exception) fails in the next frame as a failed
// purchase: nothing is granted and its dialog tells the failure. The Java side answers every request
// it was given once, in order; its result comes back on the main thread through SucceedCallBack, which
// answers the oldest request still open: it grants by that request's kind, once, and turns the
// oldest dialog still processing into a success or failure message. A result with no request open
// is logged and ignored. A result after the scene changed still grants; only the message is lost.
// Ten lives are added here for both kinds of lives; "buySucceed" then tells an open coin shop.

#include <deque>
#include <functional>
#include <utility>

class UIPurchaseLayer;

// What a purchase is for (`m_iPurchaseType`).
enum ENMPurchaseType {
    ENM_PURCHASE_SHOP_LIVES = 1,
    ENM_PURCHASE_DIALOG_LIVES = 2,
    ENM_PURCHASE_NO_ADS = 3,
};

class CPurchaseMain {
  public:
    // The one purchase manager, created on first use.
    static CPurchaseMain* getInstance();
    // Drops the manager with its open requests (for tests only).
    static void DestroyInstance();

    // Asks the Java store for `productId` ("BuyHandler" (I)V) for the kind set in m_iPurchaseType and
    // shows the processing dialog on the running scene at z 10 (no dialog without a running scene).
    void requestProducts(int productId);
    // The store's answer to the oldest open request: grants it when `ok`; `type` is only logged.
    void SucceedCallBack(bool ok, int type);

    // How a request reaches the Java store: true when it was asked. By default the Java call
    // "BuyHandler" (I)V of the activity; tests put a stand-in in its place.
    using Store = std::function<bool(int productId)>;
    void setStore(Store store) { m_store = std::move(store); }

    // The kind of the next purchase; set by the caller before requestProducts.
    int m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;

  private:
    CPurchaseMain();
    void grant(int kind);
    // The processing dialog of a new request on the running scene, or null without one.
    static UIPurchaseLayer* showProcessing();
    // Shows the result on the oldest dialog of the running scene that is still processing.
    static void showResult(bool ok);

    Store m_store;
    // The kinds of the requests not answered yet, oldest first.
    std::deque<int> m_vOpenKinds;
};
