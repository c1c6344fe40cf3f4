/*
 * Runs a launch from the pressed emitter to the landing, as a chain of signals and callbacks.
 * Execute starts a routine that waits for the move bubble, EmitElement then picks the piece, and
 * Travel moves it cell by cell until OnElementEmitCompleted hands the move on. ElementEmitted on
 * the shared Game is true from the press to the landing.
 */
#include "board/Turn/EmitElementCommand.h"

#include "board/Turn/Launch.h"
#include "core/RoutineRunner/WaitForSignal.h"

namespace Tidewell::Game {

void EmitElementCommand::Execute(const SlotPtr& slot) {
    _game.ElementEmitted = true;
    // A centre at (2, 4) gives a bubble start of (1.9, 3.8), as both coordinates are scaled toward
    // the world origin.
    const Render::Vector2 center = _layout != nullptr ? _layout->GridToWorldPosition(slot->Position)
                                                      : Render::Vector2{static_cast<float>(slot->Position.x),
                                                                        static_cast<float>(slot->Position.y)};
    _routineRunner.StartRoutine(
        WaitForBubble(_token, *this, slot, Render::Vector2{center.x * BubbleStartScale, center.y * BubbleStartScale}));
}

Engine::Routine EmitElementCommand::WaitForBubble(std::weak_ptr<const char> life, EmitElementCommand& command,
                                                  SlotPtr slot, Render::Vector2 from) {
    // The moves panel may answer at once: the wait listens before the move starts.
    const auto moveMadeContinue = command._signals.moveMadeContinue;
    // The local shared_ptr keeps the signal in existence for this wait even if the command is gone
    // by then.
    RoutineRunner::WaitForSignal arrived(*moveMadeContinue);
    command._signals.moveMadeStart->Fire(from);
    co_await arrived;
    // `command` is a plain reference, so the token must be checked before it is used again after
    // the wait.
    if (life.expired()) co_return;
    command.EmitElement(slot);
}

std::shared_ptr<IElement> EmitElementCommand::GetActiveBooster(const SlotPtr& slot) {
    if (_game.ActiveBooster) {
        _signals.applyBooster->Fire(slot);
        return Launch::MakeBooster(*_game.ActiveBooster, false);
    }
    // The array order is the priority, and one launch takes one booster: with a start and a garage
    // booster pending, this launch uses the first and leaves the second for a later one.
    for (auto* pending : {&_game.StartBooster, &_game.GarageBooster, &_game.MatchBonusBooster}) {
        if (!*pending) continue;
        const auto type = **pending;
        pending->reset();
        return Launch::MakeBooster(type, false);
    }
    return nullptr;
}

void EmitElementCommand::EmitElement(const SlotPtr& slot) {
    std::shared_ptr<IElement> piece = GetActiveBooster(slot);
    if (!piece) {
        // The moves panel keeps a colour ready; a launch without one takes the generator's offer now.
        if (!_generator.GetNextColor()) _generator.PrepareColor();
        piece = _generator.GetNextChip(slot->EmitDirection);
    }
    Launch::PutOnItsWay(*slot, piece, *_signals.elementEmit, _life.Guard([this, piece, slot] {
        // The finish is searched once, after the piece has grown in, and kept for the whole way.
        // With none found, the emitter's own cell makes Travel land the piece on its first call.
        const auto finish = _movesFinder.FindFinishSlot(slot);
        Travel(piece, finish ? finish : slot);
    }));
}

// Each call handles one cell, and the falling signal's callback makes the next call. A finish
// three cells away takes three swaps, and the fourth call lands the piece.
void EmitElementCommand::Travel(const std::shared_ptr<IElement>& element, const SlotPtr& finish) {
    const auto slot = element->GetSlot();
    // Between two steps the piece may have lost its cell or been replaced there; the trip then
    // ends without a landing.
    if (!slot || slot->Element != element) return;
    if (slot == finish) {
        _signals.stopFalling->Fire(element, _life.Guard([this, element] { OnElementEmitCompleted(element); }));
        return;
    }
    const auto next = slot->GetRelative(element->GetDirection());
    if (!next) return;
    slot->SwapElement(*next);
    _signals.elementFalling->Fire(element, _life.Guard([this, element, finish] { Travel(element, finish); }));
}

void EmitElementCommand::OnElementEmitCompleted(const std::shared_ptr<IElement>& element) {
    // Cleared before the finish signal fires, so its listeners already see the launch as over.
    _game.ElementEmitted = false;
    element->NotifyMoveCompleted();
    _signals.moveMadeFinish->Fire(element->GetSlot());
}

}  // namespace Tidewell::Game
