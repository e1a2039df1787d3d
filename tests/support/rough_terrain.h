#pragma once
// A full-size map of mixed terrain for the benchmarks: open ground, grain, brush, woods, low
// hills, scattered buildings and orchards, and a hill mass of levels 1 to 4 in the middle,
// in summer. The same generator state gives the same map.

#include <random>

namespace gh::test {

struct LosFixture;

void Shape_Rough_Terrain(LosFixture& f, std::mt19937& random);

} // namespace gh::test
