#include "engine/anim/armature.h"

#include <algorithm>

#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/renderer.h"

namespace engine {

Armature* Armature::create() {
    return createWithInit(new Armature());
}

Armature* Armature::create(const std::string& name) {
    return createWithInit(new Armature(), name);
}

bool Armature::init(const std::string& name) {
    m_armatureName.clear();
    m_data.reset();
    if (!name.empty()) {
        m_data = ArmatureDataManager::getInstance()->getArmatureData(name);
        if (m_data)
            m_armatureName = name;
        else
            log("Armature: no armature data called \"%s\"", name.c_str());
        setName(name);
    }
    auto* animation = new ArmatureAnimation(this, m_data);
    m_animation = animation;
    animation->release();  // the RefPtr holds it

    const Rect box = m_data ? m_data->boundingBox : Rect();
    setContentSize(box.size);
    setAnchorPoint(box.size.width > 0 && box.size.height > 0
                       ? Vec2(-box.origin.x / box.size.width, -box.origin.y / box.size.height)
                       : Vec2());
    return true;
}

const std::vector<std::string>& Armature::getBoneNames() const {
    static const std::vector<std::string> none;
    return m_data ? m_data->bones : none;
}

bool Armature::hasBone(const std::string& name) const {
    const auto& bones = getBoneNames();
    return std::find(bones.begin(), bones.end(), name) != bones.end();
}

void Armature::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt) {
    RefPtr<ArmatureAnimation> animation = m_animation;  // a call-back may re-initialise the armature
    animation->update(dt);
}

void Armature::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_data) return;
    renderer.addCommand(this, "Armature", 4 * std::max<size_t>(1, m_data->bones.size()), nodeToWorld);
}

}  // namespace engine
