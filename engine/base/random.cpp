/*
 * Advances one shared 48-bit state per draw, so mixing the draw functions changes what each
 * returns next.
 */
#include "engine/base/random.h"

#include <cstdint>

namespace engine {

namespace {
constexpr uint64_t kMask = (uint64_t{1} << 48) - 1;
uint64_t g_state = (uint64_t{0x1234ABCD} << 16) | 0x330E;

uint64_t next() {
    // Wrapping at 64 bits is harmless, since the mask keeps just the low 48.
    g_state = (0x5DEECE66DULL * g_state + 0xB) & kMask;
    return g_state;
}
}  // namespace

double random01() {
    return static_cast<double>(next()) / static_cast<double>(uint64_t{1} << 48);
}

float randomRange(float min, float max) {
    return min + static_cast<float>(random01()) * (max - min);
}

long lrand48() {
    // Dropping 17 of 48 bits leaves the upper 31, so the result is never negative.
    return static_cast<long>(next() >> 17);
}

int rand() {
    return static_cast<int>(lrand48());
}

void srand48(long seed) {
    g_state = ((static_cast<uint64_t>(seed) << 16) | 0x330E) & kMask;
}

void srand(unsigned int seed) {
    srand48(static_cast<long>(seed));
}

}  // namespace engine
