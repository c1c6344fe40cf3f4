#pragma once
// The explosion's object: plays "Explosion" and strikes every living enemy within its range, the shot's
// target included, with its power (no dodge, no armour).
#include "board/Game.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/ViewFactory.h"
#include "level/Effects/BaseEffect.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class FireExplosionEffect : public BaseEffect, public Inject::Injectable<FireExplosionEffect> {
public:
    using Factory = ViewFactory<FireExplosionEffect>;

    INJECT_METHOD(std::shared_ptr<Tidewell::Game::Game> game, Inject::Optional<Audio::IAudioPlayer> audioPlayer) {
        _game = std::move(game);
        _audioPlayer = std::move(audioPlayer);
    }

protected:
    void Start() override;

private:
    void Strike(const std::vector<Engine::Ref<BaseEnemy>>& enemies) override;

    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
};

}  // namespace Tidewell::Game
