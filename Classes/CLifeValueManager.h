#pragma once
// CLifeValueManager: the lives. Starting a level costs one; at most 20 are kept, and while fewer are
// left one comes back every 1200 s of the regeneration clock. The count and the clock are saved
// under "lifevalue_iCurLifeValue" and "lifevalue_time" by whoever changes them (onSaveData).
//
// Promises:
// - A fresh install has 20 lives and a stopped clock (0). The clock is 0 whenever the count is 20 or
//   more, and runs from the first StartTime or UpdateTime below 20, which saves it at once.
// - UpdateTime credits one life per whole 1200 s elapsed (up to 20; the rest of the period is
//   dropped) and restarts the clock at now. A clock that lies in the future (the device time was set
//   back) restarts at now, so regeneration never freezes. A count above 20 (from a purchase) stays.
// - Time comes from the engine's injectable clock. Main thread only.
//
// Created on first use and kept for the life of the process.

#include <ctime>
#include <string>

#include "engine/base/geometry.h"

namespace engine {
class Node;
}

class CLifeValueManager {
  public:
    // Seconds of regeneration per life, and the most lives that regenerate.
    static constexpr int kSecondsPerLife = 1200;
    static constexpr int kMaxLives = 20;

    // The one manager, created on first use (which loads the saved lives).
    static CLifeValueManager* getInstance();
    // Drops the manager so that the next getInstance loads afresh (for tests and hosts only).
    static void DestroyInstance();

    // Loads the saved lives (run by the construction).
    void Init();
    // Reads the count and the clock from the user settings.
    void onLoadData();
    // Stores the count, stops the clock at 20 or more lives, and stores the clock.
    void onSaveData();
    // Starts the regeneration clock now and saves.
    void StartTime();
    // Credits the lives regenerated so far; the seconds to the next life, or 0 when full or when
    // lives were just credited.
    int UpdateTime();
    // Flies `count` sprites of `spriteFile`, each trailed by a streak of `streakFile`, from `from` to
    // `to` under `node`; the base flight time (distance / speed, at least 0.3 s).
    float AnimateSplashExpend(engine::Node* node, const engine::Vec2& from, const engine::Vec2& to,
                              float speed, const std::string& spriteFile, const std::string& streakFile,
                              int count);

    // Seconds since the epoch at which the current regeneration period began; 0 = not running.
    time_t m_tStartTime = 0;
    // The lives left; 20 on a fresh install.
    int m_iCurLifeValue = kMaxLives;
    // The life spent on the running level is given back if the level is won (set by the screens that
    // start a level, cleared by the win).
    bool m_bExpendPending = false;

  private:
    CLifeValueManager();
};
