// The physics code reads a body's pose from the simulation's struct in place; it must read what the
// simulation's own getters give, centre of gravity and turn included.

#include <gtest/gtest.h>

#include <chipmunk/chipmunk.h>

#include "engine/physics/chipmunk_convert.h"

namespace {

using engine::physics_detail::positionOf;
using engine::physics_detail::rotationOf;
using engine::physics_detail::toClockwiseDegrees;
using engine::physics_detail::toVec2;

TEST(ChipmunkRead, PoseReadInPlaceIsWhatTheGettersGive) {
    cpBody* body = cpBodyNew(2, 3);
    for (const cpVect cog : {cpv(0, 0), cpv(4.5, -2.25)}) {
        cpBodySetCenterOfGravity(body, cog);
        for (const cpFloat angle : {0.0, 0.7, -2.9}) {
            cpBodySetPosition(body, cpv(-13.125, 1e6 / 3));
            cpBodySetAngle(body, angle);
            EXPECT_EQ(positionOf(body), toVec2(cpBodyGetPosition(body))) << cog.x << " " << angle;
            EXPECT_EQ(rotationOf(body), static_cast<float>(toClockwiseDegrees(cpBodyGetAngle(body))));
        }
    }
    cpBodyFree(body);
}

}  // namespace
