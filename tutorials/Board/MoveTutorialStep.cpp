/*
 * Shows one step on the overlay and sleeps until a single flag is set or the game is finished. The
 * exit condition decides which events may set that flag and whether the board can be touched
 * meanwhile; afterwards the lock and the touch setting are undone.
 */
#include "tutorials/Board/MoveTutorialStep.h"

#include "platform/engine/Connection.h"
#include "platform/engine/Log.h"
#include "platform/engine/Waits.h"
#include "tutorials/Overlay/GameTutorialView.h"

namespace Tidewell::Tutorials {

MoveTutorialStep::MoveTutorialStep(Game::GameTutorialOptions options, std::shared_ptr<Game::Game> game,
                                   std::shared_ptr<Game::MoveMadeStartSignal> moveMadeStartSignal)
    : _options(std::move(options)), _game(std::move(game)), _moveMadeStartSignal(std::move(moveMadeStartSignal)) {}

Engine::Routine MoveTutorialStep::Execute(TutorialView& view) {
    auto* gameView = dynamic_cast<GameTutorialView*>(&view);
    if (gameView == nullptr) {
        Engine::Log::Error("The tutorial step needs the game scene's overlay");
        co_return;
    }
    using Exit = Game::ExitConditionType;
    const bool confirmButton = _options.Narrator && !_options.Narrator->ConfirmText.empty();
    const bool byMove = _options.ExitCondition == Exit::Move;
    // A confirm step without a button would wait for good: a click on the overlay ends it too.
    const bool byClick =
        _options.ExitCondition == Exit::Click || (_options.ExitCondition == Exit::Confirm && !confirmButton);
    bool done = false;
    Engine::Connection confirmed, clicked, moved;
    // The handlers write to a local of this coroutine, so they must not outlive it. A click step
    // listens to the confirm button as well.
    if (!byMove) confirmed = view.ConfirmButtonClicked.Add([&done] { done = true; });
    if (byClick) clicked = view.BackdropClicked.Add([&done] { done = true; });
    moved = _moveMadeStartSignal->Subscribe([&done](Render::Vector2) { done = true; });

    view.LockUI();
    gameView->SetPassGameFieldInteraction(byMove);
    gameView->ShowTutorial(_options);
    // Finished is polled because a level can end without another move starting; the captured
    // pointer keeps the game alive during the wait.
    Engine::WaitUntil ended{[&done, game = _game] { return done || game->Finished; }};
    co_await ended;
    gameView->SetPassGameFieldInteraction(false);
    view.HideTutorial();
    view.ReleaseUI();
}

}  // namespace Tidewell::Tutorials
