#pragma once
// What the desktop host tells a person following a game on the command line: one "cut:" line for
// every settled cut of the running level, with the share of the starting plate still standing, and
// one "result:" line when the level is won or finally lost.

#include <string>

class HelloWorld;

namespace host {

class GameReport {
  public:
    // Looks at the running game layer (null when none) after a frame; the lines it has to print.
    std::string afterFrame(const HelloWorld* layer);

  private:
    const HelloWorld* m_layer = nullptr;
    float m_keptArea = 0;
    bool m_resultTold = false;
};

}  // namespace host
