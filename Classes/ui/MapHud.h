#pragma once
// MapHud: what the two map screens (the level map and the arcade-mode screen) share: the lives and
// coins of their head-up display, and the 2 s start of a level once play is pressed.

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
}  // namespace engine

namespace MapHud {

// The head-up display's labels.
struct Labels {
    engine::Label* life = nullptr;
    engine::Label* lifeTime = nullptr;
    engine::Label* gold = nullptr;
};

// Adds the life icon at `at` (scale 0.8) with the life count and, `timerOffset` to the right of it,
// the time to the next life, and the coin icon one icon height below with the coins; all labels
// have a black shadow. Starts the regeneration clock when it is not running.
Labels Build(engine::Node* layer, const engine::Vec2& at, float timerOffset);
// Shows the life count ("%02d") and the time to the next life ("%02d:%02d", only below 20 lives).
void Tick(const Labels& labels);

// Spends a life for a level start (saved, the game scene gives it back after a win) and empties the
// level data's point lists, which the game scene reloads.
void SpendLife();
// The start animation on `screen`: a life icon from `iconAt` swells and bursts with the start sound
// at 0.6 s, its pixels flying to `splashTarget`; at 1.2 s `play` blinks; at 2.0 s `beforeLeave`
// runs, a new arcade sequence is drawn, a banner is asked for and the game scene is reached through
// the loading scene with a 1 s fade through white.
void RunStart(engine::Node* screen, engine::ui::Button* play, const engine::Vec2& iconAt,
              const engine::Vec2& splashTarget, const std::function<void()>& beforeLeave);

}  // namespace MapHud
