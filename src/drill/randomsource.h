#pragma once

#include <cstdint>
#include <functional>
#include <random>

// The drill's random generator. A reseed mixes the clock's seconds into the running
// state instead of replacing it, so two picks within the same second still differ.
class RandomSource {
public:
    using SecondsClock = std::function<int()>;  // seconds of the time of day, 0..59

    explicit RandomSource(SecondsClock clock = systemSeconds);
    // A fixed start, so that a test's picks are the same at every run.
    RandomSource(SecondsClock clock, std::uint32_t seed);

    void reseedFromClock();
    // A value r with 0 <= r < 1.
    [[nodiscard]] double next();

    [[nodiscard]] static int systemSeconds();

private:
    SecondsClock m_clock;
    std::mt19937 m_engine;
};
