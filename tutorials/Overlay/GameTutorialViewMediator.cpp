/*
 * Turns scene and board signals into tutorial runs. The three moments go through TryStart, which
 * asks the registered slot whether to show and then makes its script; a per-move step goes through
 * ShowStep, which wraps the announced options in a MoveTutorialStep. Both paths end in the base's
 * ApplyTutorialRoutine, whose TutorialInProgress flag the handlers here test. The slots are static
 * and shared by all mediators, while the connections and services belong to one.
 */
#include "tutorials/Overlay/GameTutorialViewMediator.h"

#include <array>

#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"
#include "tutorials/Board/MoveTutorialStep.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<GameTutorialViewMediator> registration;

// A function-local static, so it is built on first use and registrations from static objects in
// other source files work in whatever order they run. The size must match GameTutorialMoment, or
// at() throws.
std::array<GameTutorialSlot, 3>& Slots() {
    static std::array<GameTutorialSlot, 3> slots;
    return slots;
}
}  // namespace

const GameTutorialSlot& GameTutorialViewMediator::Slot(GameTutorialMoment moment) {
    return Slots().at(static_cast<std::size_t>(moment));
}

void GameTutorialViewMediator::Register(GameTutorialMoment moment, GameTutorialSlot slot) {
    Slots().at(static_cast<std::size_t>(moment)) = std::move(slot);
}

void GameTutorialViewMediator::OnRegister() {
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }, SceneAppearPriority));
    _connections.Add(
        _waveStartedSignal->Subscribe([this](const Game::WaweOptions& options) { OnWaveStarted(options); }));
    if (_gameStartedSignal) _connections.Add(_gameStartedSignal->Subscribe([this] { OnGameStarted(); }));
    if (_gameTutorialShowSignal)
        _connections.Add(_gameTutorialShowSignal->Subscribe(
            [this](const Game::GameTutorialOptions& options) { OnGameTutorialShow(options); }));
    View->Initialize();
}

void GameTutorialViewMediator::OnGameStarted() {
    if (TutorialInProgress) return;
    TryStart(GameTutorialMoment::GameStarted, 0);
}

void GameTutorialViewMediator::OnGameTutorialShow(const Game::GameTutorialOptions& options) {
    // The move count is taken now, at the announcement, so ShowStep can tell later whether the
    // move has passed.
    StartRoutine(ShowStep(options, _game->MadeMoves));
}

// Options are taken by value because the routine can outlive the signal's argument while it waits.
Engine::Routine GameTutorialViewMediator::ShowStep(Game::GameTutorialOptions options, int madeMoves) {
    if (TutorialInProgress) {
        Engine::WaitWhile running{[this] { return TutorialInProgress; }};
        co_await running;
    }
    // Announced at 4 moves and resumed at 5, the step is dropped.
    if (_game->MadeMoves != madeMoves || _game->Finished || !_moveMadeStartSignal) co_return;
    Engine::Routine run =
        ApplyTutorialRoutine(std::make_shared<MoveTutorialStep>(std::move(options), _game, _moveMadeStartSignal));
    co_await run;
}

void GameTutorialViewMediator::OnRemove() { Base::OnRemove(); }

void GameTutorialViewMediator::OnSceneAppear() {
    if (TutorialInProgress) return;
    TryStart(GameTutorialMoment::SceneAppear, 0);
}

// Does not look at the in-progress flag.
void GameTutorialViewMediator::OnWaveStarted(const Game::WaweOptions& options) {
    TryStart(GameTutorialMoment::WaveStarted, options.WaweNumber);
}

void GameTutorialViewMediator::TryStart(GameTutorialMoment moment, int waveNumber) {
    const GameTutorialSlot& slot = Slot(moment);
    // Calling an empty std::function throws, so an unfilled slot is turned away first.
    if (!slot.ShouldBeShown || !slot.Make) return;
    if (!slot.ShouldBeShown(waveNumber, *_game, *_player)) return;
    ApplyTutorial(slot.Make(GameTutorialServices{_player, _setPauseStateSignal, _game, _container}));
}

}  // namespace Tidewell::Tutorials
