#pragma once
// CSwallowTouchLayer: a black layer of a chosen alpha (0 draws nothing visible) put under a dialog or
// over the play field to take every touch. While it is visible its touch listener, at the layer's
// scene-graph priority, claims and swallows every touch that begins, so nothing below it hears the
// touch; hidden, it lets touches through. A tap may also call a handler on a target with a node.
//
// The handler's target and node are retained while the layer is kept and forgotten when the layer
// leaves the stage (see CNodeHandler in CBaseLayer.h). Main thread only.

#include "CBaseLayer.h"
#include "engine/base/ref_ptr.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

// The alpha handed from create to the init it runs; meaningless at any other time.
extern int colo;

class CSwallowTouchLayer : public engine::LayerColor {
  public:
    // A new layer of `alpha` (its low 8 bits), or null when it cannot be initialised.
    static CSwallowTouchLayer* create(int alpha);

    // Black with the alpha of `colo`, the swallowing listener, and no handler.
    bool init() override;

    // From now on every touch that begins on the visible layer calls `selector` on `target` with
    // `node`; a null target or selector sets no handler.
    void setSelectorAndTarget(engine::Ref* target, SEL_CallFuncN selector, engine::Node* node);

    // Takes the touch while visible, silencing effects under the game's success popup and calling the
    // handler; false (the touch goes on below) while hidden.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    // Closes the name tips that older help screens opened on the touched game layer.
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Forgets the handler, so that a target that holds the layer can go.
    void onExit() override;
    std::string getDescription() const override { return "CSwallowTouchLayer"; }

  protected:
    CSwallowTouchLayer() = default;

  private:
    CNodeHandler m_handler;
    engine::RefPtr<engine::Node> m_pHandlerNode;
    engine::RefPtr<engine::EventListenerTouchOneByOne> m_pListener;
};
