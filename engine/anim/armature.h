#pragma once
// Armature: a node that shows one armature of the ArmatureDataManager's store and plays its
// movements (armature_animation.h).
//
// Promises:
// - init(name) takes the armature's data: the node's name becomes `name`, its content size the data's
//   bounding box and its anchor the box's origin, so the node's position is the armature's origin.
//   Calling init again with another name re-initialises it: new data and a new player (the old
//   player's call-backs and movement are gone).
// - An unknown name gives an armature without data: it logs, has zero size, draws nothing, plays
//   nothing and sends no event.
// - The movements advance in the armature's per-frame update, so they wait while the node is paused
//   or off the stage.
// - Drawing records one command (kind "Armature") of 4 vertices per bone (4 without bones). The
//   files carry no pictures, so what is drawn is an ellipse filling the bounding box, in a colour
//   taken from the armature's name, with a darker rim.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/armature_animation.h"
#include "engine/anim/armature_data.h"
#include "engine/base/ref_ptr.h"
#include "engine/scene/node.h"

namespace engine {

class Armature : public Node {
  public:
    // An armature without data.
    static Armature* create();
    // The armature called `name` (one without data, and a log line, when it is unknown).
    static Armature* create(const std::string& name);
    bool init() override { return init(""); }
    virtual bool init(const std::string& name);
    std::string getDescription() const override { return "Armature"; }

    ArmatureAnimation* getAnimation() const { return m_animation; }
    // The name of the armature's data ("" without data).
    const std::string& getArmatureName() const { return m_armatureName; }
    bool hasData() const { return m_data != nullptr; }
    // The data's bone names.
    const std::vector<std::string>& getBoneNames() const;
    bool hasBone(const std::string& name) const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  protected:
    Armature() = default;

  private:
    std::string m_armatureName;
    std::shared_ptr<const ArmatureData> m_data;
    RefPtr<ArmatureAnimation> m_animation;
};

}  // namespace engine
