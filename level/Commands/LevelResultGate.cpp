/*
 * Answers both result signals with two shared flags: _reported latches at the first accepted
 * result, while _admitted is rewritten at each firing for LevelResultGuard to read.
 */
#include "level/Commands/LevelResultGate.h"

#include "platform/engine/Log.h"

namespace Tidewell::Game {

void LevelResultGate::Initialize() {
    _onComplete = _completeLevelSignal->Subscribe([this] { OnComplete(); }, Priority);
    _onLose = _loseLevelSignal->Subscribe([this] { OnLose(); }, Priority);
}

void LevelResultGate::OnComplete() {
    if (_reported) {
        _admitted = false;
        Engine::Log::Warning("The level already has its result; a second one is ignored");
        return;
    }
    // A level from the editor is a board alone: its goals win it.
    if (_game.LevelData == nullptr || (_game.LevelData->Data.Wawes.empty() && _game.LevelType != LevelType::Editor)) {
        // _reported stays false here, so a later loss can still be the result.
        _admitted = false;
        Engine::Log::Warning("A level without waves cannot be won");
        return;
    }
    _reported = true;
    _admitted = true;
}

void LevelResultGate::OnLose() {
    // Worked out before _reported is set: the first loss gives true, a repeat false.
    _admitted = !_reported;
    if (!_admitted) Engine::Log::Warning("The level already has its result; a second one is ignored");
    _reported = true;
}

}  // namespace Tidewell::Game
