// Ray casts: every shape in the simulation is tested on its own, so masks play no part and the
// simulation's spatial index (which filters by mask) is not consulted. Worlds are small (tens of
// shapes), and hits come out sorted, which the index would not give.

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/chipmunk_convert.h"
#include "engine/physics/world.h"

namespace engine {

using physics_detail::toCp;
using physics_detail::toVec2;

void PhysicsWorld::rayCast(const PhysicsRayCastCallbackFunc& func, const Vec2& start, const Vec2& end,
                           void* data) {
    const bool finite =
        std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) && std::isfinite(end.y);
    if (!func || !finite || start == end) return;
    if (!isLocked()) prepare(true);

    struct Hit {
        PhysicsShape* shape;
        cpSegmentQueryInfo info;
    };
    std::vector<Hit> hits;
    for (PhysicsBody* body : m_members) {
        if (body->m_spaceWorld != this) continue;
        for (PhysicsShape* shape : body->m_shapes) {
            cpSegmentQueryInfo info;
            if (cpShapeGetSpace(shape->m_cpShape) == m_space &&
                cpShapeSegmentQuery(shape->m_cpShape, toCp(start), toCp(end), 0.0, &info))
                hits.push_back({shape, info});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.info.alpha != b.info.alpha) return a.info.alpha < b.info.alpha;
        return a.shape->m_serial < b.shape->m_serial;
    });

    Lock lock(*this, true);
    for (const Hit& hit : hits) {
        // A call-back may have taken a later body out of the world; it is not reported any more.
        const PhysicsBody* body = hit.shape->getBody();
        if (!body || body->m_world != this) continue;
        PhysicsRayCastInfo info;
        info.shape = hit.shape;
        info.start = start;
        info.end = end;
        // Chipmunk gives a ray that starts inside a shape's thickness the far end as its point;
        // such a ray meets the shape where it starts.
        info.contact = hit.info.alpha > 0 ? toVec2(hit.info.point) : start;
        info.normal = toVec2(hit.info.normal);
        info.fraction = static_cast<float>(hit.info.alpha);
        if (!func(*this, info, data)) break;
    }
}

}  // namespace engine
