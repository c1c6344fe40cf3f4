/*
 * Start sets the system playing; after that each Attract copies its particles out, moves them
 * towards the target in world space and writes them back. Ageing stays with the system, whose
 * lifetimes set the pull.
 */
#include "core/Widgets/Particles/ParticleToTarget.h"

#include <array>

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ParticleToTarget> registration;
}  // namespace

namespace {

std::array<Particle, ParticleToTarget::MaxParticles>& SharedBuffer() {
    static std::array<Particle, ParticleToTarget::MaxParticles> buffer;
    return buffer;
}

}  // namespace

void ParticleToTarget::Start() {
    if (ParticleSystem* particles = system.Get()) particles->Play();
}

void ParticleToTarget::Attract() {
    ParticleSystem* particles = system.Get();
    Engine::Node* target = Target.Get();
    if (particles == nullptr || target == nullptr) {
        count = 0;
        return;
    }
    // Sharing one buffer works because each call fills it, uses it and writes it back before
    // returning; nothing in it carries over to the next call.
    auto& buffer = SharedBuffer();
    const std::size_t live = particles->GetParticles(buffer);
    const Engine::Node& space = particles->GetNode();
    const Engine::Vector3 goal = target->WorldPosition();
    for (std::size_t i = 0; i < live; ++i) {
        Particle& particle = buffer[i];
        const Engine::Vector3 world = space.TransformPoint(particle.position);
        // With no start lifetime the share is 0, which puts the particle on the target and avoids
        // dividing by zero.
        const float share = particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 0;
        // The shrink applies to the already moved position, so it compounds: an offset of 10
        // becomes 7.5 at a share of 0.75, then 3.75 at 0.5.
        particle.position = space.InverseTransformPoint(goal - (goal - world) * share);
    }
    particles->SetParticles(std::span<const Particle>(buffer.data(), live));
    count = static_cast<int>(live);
}

}  // namespace Tidewell
