#pragma once
// Conversions between our vectors and the simulation's, inline: the physics code converts every
// body's pose at every step. Only the physics sources include this header; they use the
// simulation's types anyway.

#include <chipmunk/chipmunk.h>
#include <chipmunk/chipmunk_structs.h>

#include "engine/base/geometry.h"

namespace engine::physics_detail {

inline cpVect toCp(const Vec2& v) {
    return cpv(v.x, v.y);
}
inline Vec2 toVec2(const cpVect& v) {
    return {static_cast<float>(v.x), static_cast<float>(v.y)};
}

constexpr double kPi = 3.14159265358979323846;
// Node rotation (clockwise degrees) to a simulation angle (counter-clockwise radians), and back.
constexpr double toAngle(double clockwiseDegrees) {
    return -clockwiseDegrees * kPi / 180.0;
}
constexpr double toClockwiseDegrees(double angle) {
    return -angle * 180.0 / kPi;
}

// Where the simulation has `body`, in points and clockwise degrees: what cpBodyGetPosition and
// cpBodyGetAngle give, read in place, since every step reads every moving body's pose and a call
// into the library for each costs more than the read.
inline Vec2 positionOf(const cpBody* body) {
    return toVec2(cpTransformPoint(body->transform, cpvzero));
}
inline float rotationOf(const cpBody* body) {
    return static_cast<float>(toClockwiseDegrees(body->a));
}

}  // namespace engine::physics_detail
