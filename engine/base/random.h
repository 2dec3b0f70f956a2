#pragma once
// The one seedable random source of the process. Every random choice of the engine and the game
// goes through it, so a seed replays a run exactly. It is a 48-bit linear congruential generator
// (the drand48 family's constants); `rand` and `lrand48` are views of the same stream.
// Main thread only.

namespace engine {

constexpr int kRandMax = 0x7fffffff;

// A value in [0, 1).
double random01();
// A value in [min, max).
float randomRange(float min, float max);
// A value in [0, kRandMax], as the C library's rand() is used.
int rand();
// Reseeds; rand and srand48 share the stream.
void srand(unsigned int seed);
// A value in [0, 2^31).
long lrand48();
// Reseeds the 48-bit stream: state = seed << 16 | 0x330E.
void srand48(long seed);

}  // namespace engine
