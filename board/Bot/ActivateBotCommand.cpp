/*
 * Stores the mode and the enabled flag before requesting the iteration that will read them.
 */
#include "board/Bot/ActivateBotCommand.h"

#include "platform/engine/Time.h"

namespace Tidewell::Game {

void ActivateBotCommand::Execute(BotMode mode) {
    _game.BotMode = mode;
    _game.BotEnabled = true;
    Engine::Time::SetTimeScale(BotTimeScale);
    _requestGameIterationSignal->Fire();
}

}  // namespace Tidewell::Game
