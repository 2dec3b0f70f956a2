#pragma once
// CPropBarGame: everything the prop bar asks of the game it serves, in one place. The default
// reaches the running game layer (HelloWorld): the prop effects and the empty coin hook through
// CConfig m_pGameLayer, the level countdown through the game layer the bar was built on. Each call
// does nothing (or answers false) when that layer is missing. Tests put a recording game in its
// place through CBuyLayer::SetPropGame. Main thread only.

namespace engine {
class Node;
}

class CPropBarGame {
  public:
    virtual ~CPropBarGame() = default;

    // Starts the effect of prop `type` (ENMPropType) in the running game.
    virtual void InitAllProps(int type);
    // Stops (true) or restarts (false) the level countdown of `gameLayer`, the layer the bar is on.
    virtual void IsTimePause(engine::Node* gameLayer, bool stop);
    // The running game's hook after the prop counts were reloaded.
    virtual void JinbiGengxin();
    // A level is being played in the running game (not paused, failed or won).
    virtual bool IsPlayRunning();
};
