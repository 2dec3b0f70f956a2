#pragma once
// The paged help screens CGameHelper and CGuider, which nothing opens: four pictures
// "Images/guider/game_help_<n>.png" that slide across the screen one after the other under a
// "next" button. CGameHelper has a "home" button; CGuider, an opaque black layer, ends with a "start"
// button that closes it. Each page is the screen's child tagged with its number (1 to 4).
//
// Both keep a page index (0 before the build) and a ready flag (set when the next page may be asked
// for). Main thread only.

#include <functional>
#include <string>

#include "engine/scene/layer.h"

namespace engine {
class Scene;
}

namespace help_pages {

constexpr int kPages = 4;

// Builds the screen on `screen`: the background, page 1 and the menu "menu" of buttons that call
// `clicked`; `guider` adds the hidden "start" button, otherwise "home". The page index becomes 1.
void build(engine::Node* screen, bool guider, int& page, const std::function<void(engine::Ref*)>& clicked);
// Slides the current page out and the next one in; `settle` seconds after the slide `ready` runs.
// After the last page the "next" button hides (and "start" shows when there is one).
void slideNext(engine::Node* screen, int& page, float settle, const std::function<void()>& ready);
// "home": the title screen when it was the last screen entered, else the older game-over screen.
void goHome();

}  // namespace help_pages

class CGameHelper : public engine::Layer {
  public:
    static engine::Scene* createScene();
    static CGameHelper* create();
    bool init() override;
    // The buttons: "home" leaves, any other turns the page while the screen is ready.
    void onBtnClicked(engine::Ref* sender);
    // The next page may be asked for.
    void statusReady(engine::Node* node);
    std::string getDescription() const override { return "CGameHelper"; }

    int m_iPage = 0;
    bool m_bReady = false;

  protected:
    CGameHelper() = default;
};

class CGuider : public engine::LayerColor {
  public:
    static CGuider* create();
    bool init() override;
    // The buttons: "start", or any click from the last page on, closes the screen; any other turns
    // the page while the screen is ready.
    void onBtnClicked(engine::Ref* sender);
    void statusReady(engine::Node* node);
    std::string getDescription() const override { return "CGuider"; }

    int m_iPage = 0;
    bool m_bReady = false;

  protected:
    CGuider() = default;
};
