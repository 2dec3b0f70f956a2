#pragma once
// Transitions between scenes. A transition is a scene that, while it is the running scene, shows the
// outgoing scene (the one running when the transition was made) and the incoming one.
//
// Timeline: when the transition starts running, the incoming scene enters (onEnter) and the
// outgoing one is told its exit started; touches are held off. When `duration` has elapsed the
// outgoing scene exits, is cleaned up and released, and the incoming scene becomes the running
// scene at once (the same frame), getting onEnterTransitionDidFinish. If another scene is asked
// for in that frame (by the incoming scene, say), that scene runs instead and the incoming one exits.

#include "engine/base/color.h"
#include "engine/scene/scene.h"

namespace engine {

class TransitionScene : public Scene {
  public:
    static TransitionScene* create(float duration, Scene* incoming);
    ~TransitionScene() override;
    std::string getDescription() const override { return "Transition"; }

    Scene* getInScene() const { return m_inScene; }
    Scene* getOutScene() const { return m_outScene; }
    float getDuration() const { return m_duration; }
    // Elapsed fraction in [0, 1].
    float getProgress() const;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    TransitionScene() { m_ownVisit = true; }
    bool initWithDuration(float duration, Scene* incoming);
    // Draws the two scenes for the current progress; both fully, outgoing first, by default.
    virtual void visitScenes(Renderer& renderer, const AffineTransform& parentToWorld);
    void finish();

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0;
    float m_elapsed = 0;
    bool m_finished = false;
};

// The incoming scene fades in over the outgoing one.
class TransitionCrossFade : public TransitionScene {
  public:
    static TransitionCrossFade* create(float duration, Scene* incoming);
    std::string getDescription() const override { return "TransitionCrossFade"; }
    // Opacity the incoming scene is drawn with now (0..255).
    uint8_t getIncomingOpacity() const;
};

// The outgoing scene fades out to a colour over the first half, the incoming one fades in from it
// over the second half.
class TransitionFade : public TransitionScene {
  public:
    static TransitionFade* create(float duration, Scene* incoming, const Color3B& color = Color3B::BLACK);
    std::string getDescription() const override { return "TransitionFade"; }
    const Color3B& getFadeColor() const { return m_color; }
    // Opacity of the colour over the scenes now (0..255).
    uint8_t getColorOpacity() const;

  protected:
    void visitScenes(Renderer& renderer, const AffineTransform& parentToWorld) override;

  private:
    Color3B m_color;
};

}  // namespace engine
