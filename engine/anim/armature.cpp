#include "engine/anim/armature.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/anim/armature_data_manager.h"
#include "engine/base/log.h"
#include "engine/scene/renderer.h"

namespace engine {

namespace {

constexpr size_t kSides = 32;

// The corners of the drawn ellipse's polygon on the unit circle, the first one again at the end;
// worked out once, not for every armature in every frame.
const std::array<Vec2, kSides + 1>& unitCircle() {
    static const std::array<Vec2, kSides + 1> circle = [] {
        std::array<Vec2, kSides + 1> corners;
        for (size_t i = 0; i <= kSides; ++i) {
            const float a = 2 * float(M_PI) * float(i) / kSides;
            corners[i] = Vec2(std::cos(a), std::sin(a));
        }
        return corners;
    }();
    return circle;
}

}  // namespace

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
    // A call-back may re-initialise the armature and drop this animation: its update holds itself
    // whenever it runs one.
    m_animation->update(dt);
}

void Armature::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!m_data) return;
    // The armature files carry no pictures: it shows as an ellipse filling its bounding box, in a
    // colour of its own name, with a darker rim.
    GpuDraw* gpu =
        renderer.addDraw(this, "Armature", 4 * std::max<size_t>(1, m_data->bones.size()), nodeToWorld);
    const Rect& box = m_data->boundingBox;
    const float rx = box.size.width / 2, ry = box.size.height / 2;
    if (gpu && rx > 0 && ry > 0) {
        const Vec2 centre(rx, ry);  // the content's origin is the box's
        const size_t hash = std::hash<std::string>()(m_armatureName);
        const Color4F body(0.35f + float(hash % 7) / 12, 0.3f + float(hash / 7 % 5) / 10,
                           0.25f + float(hash / 35 % 3) / 8, 1);
        const Color4F rim(body.r / 2, body.g / 2, body.b / 2, 1);
        const Color3B tint = getDisplayedColor();
        auto shown = [&](const Color4F& c) {
            return premultiplied(Color4F(c.r * tint.r / 255, c.g * tint.g / 255, c.b * tint.b / 255, c.a),
                                 getDisplayedOpacity());
        };
        const Vec2 worldCentre = nodeToWorld.apply(centre);
        const auto& circle = unitCircle();
        gpu->triangles.reserve(2 * 3 * kSides);
        auto ellipse = [&](float ex, float ey, const Color4B& colour) {
            for (size_t i = 0; i < kSides; ++i) {
                gpu->triangles.push_back({worldCentre, colour});
                for (const Vec2& p : {circle[i], circle[i + 1]})
                    gpu->triangles.push_back(
                        {nodeToWorld.apply(Vec2(centre.x + ex * p.x, centre.y + ey * p.y)), colour});
            }
        };
        ellipse(rx, ry, shown(rim));
        ellipse(rx * 0.85f, ry * 0.85f, shown(body));
    }
}

}  // namespace engine
