#pragma once
// Conversions between our vectors and the simulation's. Declared against a forward declaration and
// defined where the simulation's types are complete, so this header pulls none of them in.

#include "engine/base/geometry.h"

struct cpVect;

namespace engine::physics_detail {

cpVect toCp(const Vec2& v);
Vec2 toVec2(const cpVect& v);

constexpr double kPi = 3.14159265358979323846;
// Node rotation (clockwise degrees) to a simulation angle (counter-clockwise radians), and back.
constexpr double toAngle(double clockwiseDegrees) {
    return -clockwiseDegrees * kPi / 180.0;
}
constexpr double toClockwiseDegrees(double angle) {
    return -angle * 180.0 / kPi;
}

}  // namespace engine::physics_detail
