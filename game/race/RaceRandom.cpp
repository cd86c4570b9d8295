/*
 * Keeps one generator for the whole program, created on first use from the run's seed.
 */
#include "game/race/RaceRandom.h"

namespace Tovrik::Core {
namespace {

engine::Random& Stream() {
    static engine::Random random(engine::Random::RunSeed());
    return random;
}

}  // namespace

engine::Random& RaceRandom() {
    return Stream();
}

void RestartRaceRandom() {
    // Assigns into the same object, so references handed out earlier stay valid and follow the
    // restarted sequence.
    Stream() = engine::Random(engine::Random::RunSeed());
}

}  // namespace Tovrik::Core
