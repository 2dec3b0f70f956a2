#pragma once
// What the desktop host tells a person following a game on the command line, one line per event of
// the running level, as it shows after a frame:
//   "cut: ..."      a settled cut, with the share of the starting plate still standing;
//   "refused: ..."  a chord the cut refused, and why;
//   "steel: ..."    a stroke stopped by steel;
//   "through: ..."  a stroke through a creature (the level is lost, or a life with it);
//   "prop: ..."     a prop used, and how many of it are left;
//   "revived: ..."  play given back after a revival, waiting for a tap;
//   "pause: ..." / "resume: ..."  the pause menu opened and closed;
//   "result: ..."   the level won or finally lost, once.

#include <string>
#include <vector>

class HelloWorld;

namespace engine {
class Node;
}

namespace host {

class GameReport {
  public:
    // Looks at the running game layer (null when none) after a frame; the lines it has to print.
    std::string afterFrame(const HelloWorld* layer);

  private:
    // What the last frame showed, to tell what changed since.
    void remember(const HelloWorld* layer);

    const HelloWorld* m_layer = nullptr;
    float m_keptArea = 0;
    int m_steelHits = 0;
    int m_refusedChords = 0;
    const engine::Node* m_deadAnimal = nullptr;
    bool m_paused = false;
    bool m_revived = false;
    std::vector<int> m_props;
    bool m_resultTold = false;
};

}  // namespace host
