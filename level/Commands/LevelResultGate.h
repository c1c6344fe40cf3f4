#pragma once
// A level has one result. Several parts can report one (the battle, the level menu's exit, the developer
// panel), so the gate hears both result signals before any command does and lets only the first report
// through: every command bound to that firing runs, every later firing is ignored. A win reported for a
// level without waves (nothing was fought) is no result at all.
#include <memory>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "platform/engine/Connection.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Lifecycle.h"

namespace Tidewell::Game {

class LevelResultGate final : public Inject::IInitializable {
public:
    // Above the commands' priority 0, so the gate decides before any of them is asked.
    static constexpr int Priority = 1000;

    INJECT(LevelResultGate(Game& game, std::shared_ptr<CompleteLevelSignal> completeLevelSignal,
                           std::shared_ptr<LoseLevelSignal> loseLevelSignal))
        : _game(game), _completeLevelSignal(std::move(completeLevelSignal)),
          _loseLevelSignal(std::move(loseLevelSignal)) {}

    void Initialize() override;

    bool Reported() const { return _reported; }
    // Whether the firing under way is the level's result.
    bool Admitted() const { return _admitted; }

private:
    void OnComplete();
    void OnLose();

    Game& _game;
    std::shared_ptr<CompleteLevelSignal> _completeLevelSignal;
    std::shared_ptr<LoseLevelSignal> _loseLevelSignal;
    Engine::Connection _onComplete;
    Engine::Connection _onLose;
    bool _reported = false;
    bool _admitted = false;
};

// Approves the result commands of the firing the gate admitted.
class LevelResultGuard {
public:
    INJECT(LevelResultGuard(LevelResultGate& gate)) : _gate(gate) {}
    bool Approve() const { return _gate.Admitted(); }

private:
    LevelResultGate& _gate;
};

}  // namespace Tidewell::Game
