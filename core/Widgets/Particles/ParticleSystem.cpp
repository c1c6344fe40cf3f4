/*
 * Holds the live particles in one vector: Play and Emit append to it, Simulate ages it and removes
 * the dead, and Stop empties it. GetParticles and SetParticles match particles by index, so a
 * caller should write back before anything ages or clears them.
 */
#include "core/Widgets/Particles/ParticleSystem.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<ParticleSystem> registration;
}  // namespace

void ParticleSystem::Start() {
    // A system already started by another component doesn't get a second burst here.
    if (_playOnAwake && !_playing) Play();
}

void ParticleSystem::Update() {
    if (_playing) Simulate(static_cast<float>(Engine::Time::DeltaTime()));
}

void ParticleSystem::Play() {
    _playing = true;
    // Playing again adds a burst to the particles still alive; a count of zero or less adds none.
    Emit(_burstCount);
}

void ParticleSystem::Stop() {
    _playing = false;
    _particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Emit(Particle{{}, _startLifetime, _startLifetime});
}

void ParticleSystem::Emit(const Particle& particle) { _particles.push_back(particle); }

std::size_t ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t count = std::min(out.size(), _particles.size());
    std::copy_n(_particles.begin(), count, out.begin());
    return count;
}

void ParticleSystem::SetParticles(std::span<const Particle> particles) {
    // Writing back changes existing particles but can't add any; extra input is ignored.
    const std::size_t count = std::min(particles.size(), _particles.size());
    std::copy_n(particles.begin(), count, _particles.begin());
}

void ParticleSystem::Simulate(float deltaTime) {
    for (Particle& particle : _particles) particle.remainingLifetime -= deltaTime;
    // A particle with a 1 s life under steps of 0.25 s is removed in the fourth, when it reaches
    // exactly 0.
    std::erase_if(_particles, [](const Particle& particle) { return particle.remainingLifetime <= 0; });
}

}  // namespace Tidewell
