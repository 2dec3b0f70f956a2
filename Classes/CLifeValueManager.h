#pragma once
// CLifeValueManager: the lives (at most 20, one back every 1200 s) and their saved copy.
// TEMPORARY: only the count and its save exist yet; the regeneration clock, the pending refund and
// the splash animation are added by the lives work without changing what is here.

class CLifeValueManager {
  public:
    // The one manager, created on first use.
    static CLifeValueManager* getInstance();

    // Stores the count under "lifevalue_iCurLifeValue".
    void onSaveData();

    // The lives left; 20 on a fresh install.
    int m_iCurLifeValue = 20;

  private:
    CLifeValueManager();
};
