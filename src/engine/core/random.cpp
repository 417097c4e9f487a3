/*
 * Both Range functions draw from one shared generator, built on first use, so Seed resets both.
 */
#include "engine/core/random.h"

#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

int Random::Range(int low, int high) {
    // The distribution includes both bounds, hence the 1 taken off.
    return high <= low ? low : std::uniform_int_distribution(low, high - 1)(Generator());
}

double Random::Range(double low, double high) { return std::uniform_real_distribution(low, high)(Generator()); }

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }
