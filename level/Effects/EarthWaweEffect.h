#pragma once
// The earth wave's object: every living enemy within its range but the shot's target takes the wave's
// damage, gets an object of each additive effect that passes its chance (a gameplay draw), placed at it, and
// the additive buffs themselves.
#include "board/Game.h"
#include "core/Random/GameplayRandom.h"
#include "core/Views/ViewFactory.h"
#include "level/Effects/BaseEffect.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class EarthWaweEffect : public BaseEffect, public Inject::Injectable<EarthWaweEffect> {
public:
    using Factory = ViewFactory<EarthWaweEffect>;

    INJECT_METHOD(std::shared_ptr<Tidewell::Game::Game> game, std::shared_ptr<GameplayRandom> random,
                  std::shared_ptr<BaseEffect::Factory> effectsFactory) {
        _game = std::move(game);
        _random = std::move(random);
        _effectsFactory = std::move(effectsFactory);
    }

protected:
    void Start() override;

private:
    void Strike(const std::vector<Engine::Ref<BaseEnemy>>& enemies) override;

    std::shared_ptr<Tidewell::Game::Game> _game;
    std::shared_ptr<GameplayRandom> _random;
    std::shared_ptr<BaseEffect::Factory> _effectsFactory;
};

}  // namespace Tidewell::Game
