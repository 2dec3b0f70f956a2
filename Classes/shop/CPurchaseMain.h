#pragma once
// CPurchaseMain: in-app purchases made on the Java side. The caller sets the purchase kind and calls
// requestProducts; the Java side's result comes back on the main thread through SucceedCallBack,
// which grants by the kind of the request it answers, once. A result with no request pending is
// logged and ignored.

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

    // Asks the Java store for `productId` ("BuyHandler" (I)V) for the kind set in m_iPurchaseType.
    void requestProducts(int productId);
    // The store's answer to the pending request: grants it when `ok`; `type` is only logged.
    void SucceedCallBack(bool ok, int type);

    // The kind of the next (or pending) purchase; set by the caller before requestProducts.
    int m_iPurchaseType = ENM_PURCHASE_SHOP_LIVES;

  private:
    CPurchaseMain() = default;
    void grant(int kind);

    bool m_bPending = false;
    int m_iPendingType = ENM_PURCHASE_SHOP_LIVES;
};
