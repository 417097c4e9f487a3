#pragma once

#include <cstdint>

/// Uniform random numbers for play. They can be seeded, so they are no good for secrets.
namespace Random {

/// From `low` up to, but not including, `high`; `low` when the range is empty.
int Range(int low, int high);
/// From `low` to `high`.
double Range(double low, double high);
void Seed(std::uint32_t seed);

}  // namespace Random
