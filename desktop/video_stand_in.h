#pragma once
// The host's stand-in of the rewarded-video network (--watch-videos): a video is always ready, and
// one the game shows is watched to its end a second of game time later and reported to the game as
// the Java side reports it, so that a revival or a video bonus can be played from the command line.

namespace host {

class VideoStandIn {
  public:
    // Called after each frame, at game time `now` in seconds.
    void afterFrame(double now);

  private:
    double m_ends = -1;  // when the video being shown ends; < 0 when none is shown
};

}  // namespace host
