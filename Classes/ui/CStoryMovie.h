#pragma once
// CStoryMovie: an eight-panel picture story that plays by itself and then fades to the title. The
// panels lie on a dark layer that takes every tap (taps do nothing); each second a step places the
// next panel once the last one has finished moving in, four to a page: a wide panel drops in at
// the top, two slide in side by side below it, a wide one rises at the bottom, and the fifth panel
// pushes the first page off to the right. The step after the eighth panel was placed leaves for
// the title through a 1 s fade through white; the skip button (tag 25) leaves at once.
//
// Promises:
// - The story leaves once: a skip pressed again, or the skip and the last step meeting, never
//   asks for a second scene.
// - A panel picture that is missing is logged and passed over, so the story still ends.
// Nothing in the game opens this screen. Main thread only.

#include <string>

#include "engine/scene/layer.h"

class CSwallowTouchLayer;

namespace engine {
class Node;
class Ref;
class Scene;
}  // namespace engine

class CStoryMovie : public engine::Layer {
  public:
    // The tag of the skip button.
    static constexpr int kSkipTag = 25;

    // A new scene holding a new story layer; not run, no transition.
    static engine::Scene* scene();
    // A new story layer, or null.
    static CStoryMovie* create();

    // The music, the skip button, the panels' layer with the steps, and the first panel.
    bool init() override;
    // One step of the story (every second); `node` is the panels' layer.
    void touchCallback(engine::Node* node);
    // The skip button's handler: leaves for the title when `sender` has the skip tag.
    void onBtnClick(engine::Ref* sender);
    // `panel` has finished moving in: the next step may place the next one.
    void statusReady(engine::Node* panel);
    // Does nothing (nothing schedules it).
    void handleAuto(float dt);

    std::string getDescription() const override { return "CStoryMovie"; }

    // Number of the last panel placed, 1 to 8 (-1 before the first).
    int m_iPage = -1;
    // The dark layer that holds the panels and runs the steps.
    CSwallowTouchLayer* m_pStoryLayer = nullptr;
    // 1 once the last panel placed has finished moving in.
    int m_bReady = 0;
    // Height already filled on the current page of panels.
    int m_iOffsetY = 0;

  protected:
    CStoryMovie() = default;

  private:
    void addSkipButton();
    // The panels' layer and its steps; false when it cannot be made.
    bool addStoryLayer();
    // Places panel `page` (2 to 8) by its place on the page.
    void placePanel(int page);
    // Stops the steps and fades to the title, the first time only.
    void leave();

    bool m_bLeaving = false;
};
