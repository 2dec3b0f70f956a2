#pragma once
// CEndScreen: what the older full-screen end layers CGameFail and CGameOver share, which the game
// never reaches: a coloured layer (251, 228, 121, almost clear) that plays the title music,
// builds on a touch-swallowing layer of alpha 150 with a background sprite that holds everything
// else, and hears touches through a listener that takes every touch, swallows none and does nothing
// with them.

#include "engine/base/ref_ptr.h"
#include "engine/input/event_listener.h"
#include "engine/scene/layer.h"

namespace engine {
class Event;
class Sprite;
class Touch;
}  // namespace engine

class CEndScreen : public engine::LayerColor {
  public:
    ~CEndScreen() override;
    // The colour, the title music (the level's paused) and `sceneId` as the screen entered last.
    bool initEndScreen(int sceneId);
    // The touch listener on the layer, at its scene-graph priority.
    void TouchTheRegistered();
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    // Does nothing.
    void ShowSeleLevel();
    // Tag 1001 empties the background; nothing sends it.
    void OnBtnClick(engine::Ref* sender);
    // The node leaves its parent; nothing calls it.
    void RemoveForActionOther(engine::Node* node);

    // The swallowing layer under everything, and the background that holds the rest (null when its
    // picture is missing).
    engine::RefPtr<engine::LayerColor> m_pSwallowLayer;
    engine::Sprite* m_pBackground = nullptr;

  protected:
    CEndScreen() = default;
    // The swallowing layer at z 0 and the background `picture` at the window's centre on it.
    void buildBase(const char* picture);
};
