#pragma once
// UIAdViewLayer: the pop-up promotion of another game over the current screen: the promotion's
// picture, scaled to fit the visible area with a margin of 40 on each side (enlarged when smaller),
// on a dimmed layer. While it is up it takes every touch. The first touch that ends on the picture
// is the only one handled: on the picture's top-right 80 x 80 picture pixels it only closes, anywhere
// else on the picture it opens the promoted target through the Java side and closes. A cancelled
// touch on the picture only closes it, never opens the target. Touches that end off the picture are
// swallowed and change nothing. Openers add it at z 10000; see OpenOnce. Main thread only.

#include "CBaseLayer.h"
#include "engine/base/ref_ptr.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

class UIAdViewLayer : public CBaseLayer {
  public:
    // The z order at which the openers add it.
    static constexpr int kZOrder = 10000;

    // The pop-up of the ready promotion; null when no promotion is ready or its picture cannot be
    // shown (missing, undecodable or of size 0).
    static UIAdViewLayer* create();
    // The openers' road: unless `startPressed` (a level start was tapped on `screen`), when a
    // promotion is ready and no pop-up was opened in this run, adds one to `screen` and counts it.
    // Whether it was added.
    static bool OpenOnce(engine::Node* screen, bool startPressed);

    bool init() override;
    // Does nothing: the pop-up is whole once created.
    void ShowUI() override {}
    std::string getDescription() const override { return "UIAdViewLayer"; }

    // Always takes the touch.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Handles the tap (see above).
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Closes when the touch was on the picture; never opens the target.
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);

    // The picture (null only before a successful init) and its scale.
    engine::Sprite* getAdSprite() const { return m_pAdSprite; }
    float getAdScale() const { return m_fScale; }

  protected:
    UIAdViewLayer() = default;

  private:
    // What a tap at `location` asks for.
    enum class Tap { Outside, Close, Open };
    Tap tapAt(const engine::Vec2& location) const;
    // Ends the pop-up after its one handled tap.
    void finish();

    engine::Sprite* m_pAdSprite = nullptr;
    bool m_bCanTouch = false;
    float m_fScale = 1;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pListener;
};
