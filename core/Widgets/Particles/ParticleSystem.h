#pragma once
// A small particle emitter: particles in its node's local space that live for a while and die. Enough for
// the effects that move particles themselves (ParticleToTarget); it draws nothing of its own.
// Playing emits a burst of `burstCount` particles at the node's origin, each living `startLifetime` seconds
// of game time. Particles are read and written back in bulk, like a buffer.
// Settings (layout data): startLifetime, burstCount, playOnAwake.
#include <cstddef>
#include <span>
#include <vector>

#include "core/Widgets/Particles/Particle.h"
#include "platform/engine/Component.h"

namespace Tidewell {

class ParticleSystem : public Engine::Component {
public:
    float StartLifetime() const { return _startLifetime; }
    void SetStartLifetime(float seconds) { _startLifetime = seconds; }
    int BurstCount() const { return _burstCount; }
    void SetBurstCount(int count) { _burstCount = count; }

    void Play();
    // Stops ageing and clears the particles.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void Emit(int count);
    void Emit(const Particle& particle);

    std::size_t ParticleCount() const { return _particles.size(); }
    // Copies up to out.size() live particles; returns how many.
    std::size_t GetParticles(std::span<Particle> out) const;
    // Writes back the first particles (as many as given, at most the live count).
    void SetParticles(std::span<const Particle> particles);

    // Ages the particles by `deltaTime` seconds and drops the dead ones (what Update does while playing).
    void Simulate(float deltaTime);

    template <class V>
    void Fields(V& v) {
        v("startLifetime", _startLifetime);
        v("burstCount", _burstCount);
        v("playOnAwake", _playOnAwake);
    }

protected:
    void Start() override;
    void Update() override;

private:
    float _startLifetime = 1;
    int _burstCount = 30;
    bool _playOnAwake = false;
    bool _playing = false;
    std::vector<Particle> _particles;
};

}  // namespace Tidewell
