/*
 * Converts points between the engine's vectors and the simulation's, narrowing each component to
 * float on the way back.
 */
#include "engine/physics/chipmunk_convert.h"

#include <chipmunk/chipmunk.h>

namespace engine::physics_detail {

cpVect toCp(const Vec2& v) {
    return cpv(v.x, v.y);
}
Vec2 toVec2(const cpVect& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

}  // namespace engine::physics_detail
