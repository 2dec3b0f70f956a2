// Trains: every tick each leader's position joins the front of the trail, and once the trail is long
// enough its second and third cars take the positions it had 20 and 39 ticks before.
#include "game/CreatureNodes.h"
#include "game/HelloWorld.h"

using namespace engine;

namespace {

constexpr size_t kSecondCarLag = 20;
constexpr size_t kThirdCarLag = 39;
constexpr size_t kTrailLength = 40;

}  // namespace

void HelloWorld::MyHuoChe(float /*dt*/) {
    if (m_vTrainCars.size() < kCarsPerTrain) return;
    // The trails of all trains interleave: point k * trains is a leader's position k ticks ago.
    const size_t trains = m_vTrainCars.size() / kCarsPerTrain;
    for (size_t j = 0; j < trains; ++j) {
        m_vTrainTrail.insert(m_vTrainTrail.begin(), m_vTrainCars.at(kCarsPerTrain * j)->getPosition());
        if (m_vTrainTrail.size() < kTrailLength * trains) continue;
        m_vTrainCars.at(kCarsPerTrain * j + 1)->setPosition(m_vTrainTrail[kSecondCarLag * trains]);
        m_vTrainCars.at(kCarsPerTrain * j + 2)->setPosition(m_vTrainTrail[kThirdCarLag * trains]);
        m_vTrainTrail.pop_back();
    }
}
