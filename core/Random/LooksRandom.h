#pragma once
// The source of looks: popup jitter, particles, decorations, the tune and the line a character says, a new
// player's default name, any view's randomness. Shared by the whole game (main thread only) and not seeded:
// nothing a player wins or loses depends on it, so a level replays the same whether its views draw or not.
// Rules draw from GameplayRandom.
#include "platform/engine/Random.h"

namespace Tidewell {

class LooksRandom : public Engine::Random {
public:
    static LooksRandom& Shared();
};

}  // namespace Tidewell
