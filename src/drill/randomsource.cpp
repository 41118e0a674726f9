/*
 * Wraps a Mersenne Twister that is seeded once at construction; reseedFromClock mixes in the
 * clock's seconds, and next() turns the engine's output into a double in [0, 1).
 */
#include "drill/randomsource.h"

#include <QTime>

RandomSource::RandomSource(SecondsClock clock) : RandomSource(std::move(clock), std::random_device{}()) {}

RandomSource::RandomSource(SecondsClock clock, std::uint32_t seed) : m_clock(std::move(clock)), m_engine(seed) {}

void RandomSource::reseedFromClock()
{
    const auto seconds = static_cast<std::uint32_t>(m_clock());
    // Two draws from the running engine go into the seed sequence, so the new state depends on the
    // old one and not only on the 0..59 seconds.
    std::seed_seq seq{static_cast<std::uint32_t>(m_engine()), static_cast<std::uint32_t>(m_engine()), seconds};
    m_engine.seed(seq);
}

double RandomSource::next()
{
    // generate_canonical may round up to 1.0 on some libraries; the bound keeps r below 1.
    const double r = std::generate_canonical<double, 32>(m_engine);
    return r < 1.0 ? r : 0.0;
}

int RandomSource::systemSeconds()
{
    return QTime::currentTime().second();
}
