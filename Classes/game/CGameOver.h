#pragma once
// CGameOver: the older full-screen result layer of a finished level, which only older screens that
// the game never reaches open (HelloWorld's older level clear, the help pages): a boat on waves
// carrying the level's figures (the level won, its coins, the seconds since it began and its cuts),
// three cheering creatures and the top bar.

#include <string>

#include "engine/base/color.h"
#include "game/CEndScreen.h"

namespace engine {
class Scene;
}

class CGameOver : public CEndScreen {
  public:
    // A plain scene holding a new layer.
    static engine::Scene* createScene();
    // A new layer, or null when its init fails.
    static CGameOver* create();
    bool init() override;
    void LoadGameOverInterface();
    // One wave at (x, y) that bobs forever after `delay`.
    void bowen(float x, float y, float delay);
    // The figures on the boat; the seconds are counted from the level's start to now.
    void ShowTime(engine::Node* boat);
    // A figure's label on `parent`.
    void showLabel(engine::Node* parent, engine::Vec2 position, float scale, engine::Color3B colour,
                   const std::string& text);
    // The cheering creature "ani_jump<n>" at `position`.
    void AnimalCheese(int n, engine::Vec2 position);
    std::string getDescription() const override { return "CGameOver"; }

  protected:
    CGameOver() = default;
};
