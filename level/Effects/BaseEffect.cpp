/*
 * Runs an area effect's timeline as a coroutine, with the strike at 0.1 s, completion at 0.2 s and
 * removal at 1.1 s.
 */
#include "level/Effects/BaseEffect.h"

#include "board/Game.h"
#include "level/Battle/BaseEnemy.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

Engine::Routine BaseEffect::Execute(std::shared_ptr<Tidewell::Game::Game> game) {
    // Keeps the record alive across the waits, even if Initialize replaces _data.
    const std::shared_ptr<BaseEffectData> data = _data;
    co_await Engine::WaitSeconds{0.1};
    if (data) data->OnStart.Raise();
    // A copy: a kill may change the list.
    if (game != nullptr) Strike(std::vector<Engine::Ref<BaseEnemy>>(game->EnemiesPool));
    co_await Engine::WaitSeconds{0.1};
    if (data) data->OnComplete.Raise();
    co_await Engine::WaitSeconds{0.9};
    Engine::Destroy(GetNode());
}

}  // namespace Tidewell::Game
