#pragma once
// Draws the particles of a system into a target: every frame each particle's offset from the target shrinks
// by the share of its life it has left (remaining / start lifetime), so it arrives as it dies. Starts the
// system on its first frame. At most 1000 particles are moved, through one buffer shared by every instance,
// so a frame allocates nothing.
// Settings (layout data): Target (a node path), system (a path to a ParticleSystem).
#include <cstddef>
#include "platform/json/Fields.h"

#include "core/Widgets/Particles/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell {

class ParticleToTarget : public Engine::Component {
public:
    static constexpr std::size_t MaxParticles = 1000;

    UI::ComponentRef<Engine::Node> Target;
    UI::ComponentRef<ParticleSystem> system;
    // Particles handled in the last frame.
    int count = 0;

    // One frame's pull (what LateUpdate does).
    void Attract();

    JSON_FIELDS(Target, system)

protected:
    void Start() override;
    void LateUpdate() override { Attract(); }
};

}  // namespace Tidewell
