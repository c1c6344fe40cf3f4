#pragma once
// The scene object of one area effect: placed by its creator at an enemy, it grows to the record's range,
// strikes once 0.1 s after it starts and removes itself a second later (all in game time).
#include "core/Views/View.h"
#include "level/Effects/BaseEffectData.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class BaseEnemy;
class Game;

class BaseEffect : public View {
public:
    // Makes the effect object of a record; none for a record of a kind it does not know.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual BaseEffect* Create(const std::shared_ptr<BaseEffectData>& param) = 0;
    };

    virtual void Initialize(std::shared_ptr<BaseEffectData> data) { _data = std::move(data); }
    const std::shared_ptr<BaseEffectData>& Data() const { return _data; }

protected:
    // The timeline every kind shares: start notice, the strike on the battle's enemy list as it is then
    // (enemies placed meanwhile count), completion notice, removal.
    Engine::Routine Execute(std::shared_ptr<Tidewell::Game::Game> game);
    virtual void Strike(const std::vector<Engine::Ref<BaseEnemy>>& enemies) = 0;

    std::shared_ptr<BaseEffectData> _data;
};

}  // namespace Tidewell::Game
