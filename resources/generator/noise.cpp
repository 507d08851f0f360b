/*
 * Deterministic pseudo-random sources for the artwork: a xorshift stream, a hash of integer
 * lattice points to [0,1), value noise that blends the four hashed corners of a cell, and fractal
 * noise that averages several octaves of it.
 */
#include "noise.h"

#include <cmath>

// Xorshift with shifts 13, 17, 5; a zero state stays zero forever.
std::uint32_t XorShift32::next()
{
    std::uint32_t x = m_state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    m_state = x;
    return x;
}

double XorShift32::uniform()
{
    // Keeps the top 24 bits, so the result lies in [0,1).
    return double(next() >> 8) / double(1u << 24);
}

static std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

double hashUnit(int x, int y, std::uint32_t seed)
{
    const std::uint32_t h = mix(std::uint32_t(x) * 0x8da6b343u ^ mix(std::uint32_t(y) * 0xd8163841u ^ seed));
    return double(h >> 8) / double(1u << 24);
}

static double smooth(double t)
{
    // Quintic fade 6t^5-15t^4+10t^3: 0 at 0, 1 at 1, flat slope at both ends.
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}

double valueNoise(double x, double y, std::uint32_t seed)
{
    // Floor, not truncation, so -0.5 falls in cell -1 with fraction 0.5.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const double tx = smooth(x - fx);
    const double ty = smooth(y - fy);
    const double a = hashUnit(ix, iy, seed);
    const double b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed);
    const double d = hashUnit(ix + 1, iy + 1, seed);
    const double top = a + (b - a) * tx;
    const double bottom = c + (d - c) * tx;
    return top + (bottom - top) * ty;
}

double fractalNoise(double x, double y, int octaves, std::uint32_t seed)
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += valueNoise(x, y, seed + std::uint32_t(i) * 1013u) * weight;
        total += weight;
        x = x * 2.0 + 17.3;
        y = y * 2.0 + 5.1;
        weight *= 0.5;
    }
    // Weighted average of values in [0,1); needs octaves of at least 1, else total stays zero.
    return sum / total;
}
