#ifndef SARNOVA_GENERATOR_NOISE_H
#define SARNOVA_GENERATOR_NOISE_H

#include <cstdint>

// A small xorshift generator: the artwork must come out the same on every
// run, so nothing here ever reads the clock.
class XorShift32
{
public:
    explicit XorShift32(std::uint32_t seed) : m_state(seed ? seed : 0x9e3779b9u) {}
    std::uint32_t next();
    double uniform();                       // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return int(next() % std::uint32_t(n)); }

private:
    std::uint32_t m_state;
};

// Smooth value noise on an integer lattice, hashed from the coordinates
// and a seed, so any point can be evaluated in any order.
double valueNoise(double x, double y, std::uint32_t seed);
// Sum of `octaves` noise layers, each at twice the frequency and half the weight; about [0, 1].
double fractalNoise(double x, double y, int octaves, std::uint32_t seed);
// Per-pixel hash in [0, 1) for grain.
double hashUnit(int x, int y, std::uint32_t seed);

#endif
