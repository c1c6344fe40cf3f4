#pragma once
// The record of one area effect a shot carries; the effects factory turns it into a short-lived scene object
// where the shot lands, when it passes its ExecuteChance.
#include "level/Effects/EffectType.h"
#include "platform/engine/Event.h"

namespace Tidewell::Game {

class BaseEffectData {
public:
    BaseEffectData(const BaseEffectData&) = delete;
    BaseEffectData& operator=(const BaseEffectData&) = delete;
    virtual ~BaseEffectData() = default;

    // At the strike and at its end.
    Engine::Event<> OnStart;
    Engine::Event<> OnComplete;
    float ExecuteChance = 100;  // percent
    Tidewell::Game::EffectType EffectType;

protected:
    explicit BaseEffectData(Tidewell::Game::EffectType type) : EffectType(type) {}
};

}  // namespace Tidewell::Game
