#pragma once
// One particle of a ParticleSystem: where it is (in the system's local space) and how long it lives.
#include "platform/engine/Vector3.h"

namespace Tidewell {

struct Particle {
    Engine::Vector3 position;
    float remainingLifetime = 0;
    float startLifetime = 0;
};

}  // namespace Tidewell
