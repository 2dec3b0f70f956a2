#pragma once
// CGameFail: the older full-screen failure layer, which nothing opens. It counts its own
// interstitials (one at every fifth showing), shows the island, the creature picture of
// CConfig::m_iFailScreenCount pulsing among ripples, the moving failure sea and the top bar.

#include <string>

#include "game/CEndScreen.h"

namespace engine {
class Scene;
}

class CGameFail : public CEndScreen {
  public:
    // A plain scene holding a new layer.
    static engine::Scene* createScene();
    // A new layer, or null when its init fails.
    static CGameFail* create();
    bool init() override;
    void LoadGameOverInterface();
    // One ripple: from 0.1 it grows to 3 as it fades out, then starts again, forever.
    void bowen(engine::Node* ripple);
    // Plays movement 2 of the node's armature once; nothing calls it.
    void PlayDie(engine::Node* node);
    // The "new" badge on the background, shrinking in after 0.5 s; nothing calls it.
    void BestScoreAction();
    std::string getDescription() const override { return "CGameFail"; }

  protected:
    CGameFail() = default;
};
