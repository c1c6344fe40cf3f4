/*
 * Each input runs as its own routine: the tutorials see it first and may hold it back, then the
 * gates are checked, and only then can it arm or launch an emitter. The gates are read after the
 * wait, so the board's state at that moment decides. MoveSlot in the game carries the armed
 * emitter from press to release, and TutorialPaused remembers that the hints are on hold.
 */
#include "board/Turn/ToggleSlotCommand.h"

#include "online/TWSAnalytics/GameClickEvent.h"
#include "platform/engine/Waits.h"
#include "platform/imgui/GuiLayer.h"

#include <algorithm>

namespace Tidewell::Game {

namespace {

// An absent list contains nothing here, while PositionAllowed takes an absent list as no
// restriction and tests for that itself.
bool Contains(const std::optional<std::vector<Render::Vector2Int>>& cells, Render::Vector2Int position) {
    return cells && std::find(cells->begin(), cells->end(), position) != cells->end();
}

bool Pressing(SlotInteractionType type) {
    return type == SlotInteractionType::PointerDown || type == SlotInteractionType::Swipe;
}

}  // namespace

void ToggleSlotCommand::Execute(Render::Vector2Int position, SlotInteractionType type) {
    _routineRunner.StartRoutine(Toggle(_life, *this, position, type));
}

// The routine can outlast the command it refers to. The weak token expires with the command, so it
// is checked after the wait, before the command is touched again.
Engine::Routine ToggleSlotCommand::Toggle(std::weak_ptr<const char> life, ToggleSlotCommand& command,
                                          Render::Vector2Int position, SlotInteractionType type) {
    if (command.TutorialInput(position, type)) {
        co_await Engine::WaitSeconds{TutorialInputDelay};
        if (life.expired()) co_return;
    }
    command.GatedInput(position, type);
}

bool ToggleSlotCommand::TutorialInput(Render::Vector2Int position, SlotInteractionType type) {
    const auto tutorial = _game.GetCurrentMoveTutorial();
    if (tutorial) {
        const auto* options = tutorial->Options ? &*tutorial->Options : nullptr;
        if (Pressing(type)) {
            // A tutorial without a cell list never pauses the hints from here, yet its input is
            // still delayed.
            if (options && Contains(options->ActiveSlots, position)) PauseHints();
        } else if (type == SlotInteractionType::PointerUp) {
            UnpauseHints();
        }
    }
    const bool boosterTutorial = BoosterTutorialActive();
    if (boosterTutorial) {
        if (Pressing(type)) {
            if (!WrongBoosterSlot(position)) PauseHints();
        } else if (type == SlotInteractionType::PointerUp) {
            UnpauseHints();
        }
    }
    // Fired on every release, ahead of the gates, so a release they refuse still cancels the
    // prepared emit.
    if (type == SlotInteractionType::PointerUp) _signals.cancelElementEmit->Fire();
    return tutorial.has_value() || boosterTutorial;
}

void ToggleSlotCommand::GatedInput(Render::Vector2Int position, SlotInteractionType type) {
    const bool open = InputOpen();
    if (open && PositionAllowed(position)) {
        ProcessStandartInput(position, type);
        return;
    }
    // Refused presses and swipes are dropped without a trace; only a release has state to clear.
    if (type != SlotInteractionType::PointerUp) return;
    // A refused release still ends the press, so no emitter stays armed for a later release.
    _game.MoveSlot = nullptr;
    // A closed board records no miss; only a release on a forbidden cell while input is open
    // counts.
    if (open) PushClick(MissClick);
}

bool ToggleSlotCommand::InputOpen() const {
    const Gui::GuiLayer* panels = Gui::GuiLayer::Current();
    // With no GUI layer present, the pointer counts as free.
    return _game.FieldAtRest() && _game.Started && !_game.Finished && !_game.UILockedNow() && _game.Moves != 0 &&
           !_game.BotEnabled && (panels == nullptr || !panels->CapturesPointer());
}

bool ToggleSlotCommand::PositionAllowed(Render::Vector2Int position) const {
    const auto tutorial = _game.GetCurrentMoveTutorial();
    const bool tutorialAllows = !tutorial || !tutorial->Options || !tutorial->Options->ActiveSlots ||
                                Contains(tutorial->Options->ActiveSlots, position);
    return tutorialAllows && !WrongBoosterSlot(position);
}

// The booster tutorials are an optional dependency; without them none is active and no cell is
// wrong.
bool ToggleSlotCommand::BoosterTutorialActive() const {
    return _boosterTutorials != nullptr && _boosterTutorials->Active(_game);
}

bool ToggleSlotCommand::WrongBoosterSlot(Render::Vector2Int position) const {
    return _boosterTutorials != nullptr && _boosterTutorials->WrongSlot(_game, position);
}

void ToggleSlotCommand::ProcessStandartInput(Render::Vector2Int position, SlotInteractionType type) {
    const auto& field = *_game.Field;
    const auto size = field.Size();
    std::shared_ptr<Slot> slot;
    // A position off the board leaves the slot null: a press there does nothing, and a release
    // counts as a miss.
    if (position.x >= 0 && position.y >= 0 && position.x < size.x && position.y < size.y) slot = field.Item(position);
    // Evaluated anew at each use, so a piece that reached the cell between press and release turns
    // the release into a miss.
    const auto freeEmitter = [&] { return slot && slot->Emitter && !slot->Element && !_game.ElementEmitted; };
    switch (type) {
        case SlotInteractionType::PointerDown:
            if (slot && slot->Element && slot->Element->NotBusy()) _signals.elementTouched->Fire(slot->Element);
            // While an emitter is armed, a further press does not replace it.
            if (freeEmitter() && !_game.MoveSlot) {
                const int level = _game.LevelData ? _game.LevelData->Id : 0;
                // Level 0 stands for missing level data and is left out, so presses are recorded
                // on levels 1 to 7.
                if (level >= 1 && level <= EmitterClickLastLevel) PushClick(EmitterClick);
                _game.MoveSlot = slot;
                _signals.prepareElementEmit->Fire(slot);
            }
            break;
        case SlotInteractionType::PointerUp:
            if (freeEmitter() && slot == _game.MoveSlot) {
                _signals.startElementEmit->Fire(slot);
            } else {
                PushClick(MissClick);
            }
            // Cleared only after the comparison and the launch signal, so listeners to that signal
            // still find the armed slot.
            _game.MoveSlot = nullptr;
            _signals.cancelElementEmit->Fire();
            break;
        case SlotInteractionType::Swipe:
            break;
    }
}

void ToggleSlotCommand::PushClick(const std::string& subtype) {
    if (_analytics == nullptr || _game.LevelType == LevelType::Editor) return;
    TWSAnalytics::GameClickEvent event;
    event.EventSubType = subtype;
    event.LevelId = _game.LevelData ? _game.LevelData->Id : 0;
    // The click belongs to the move about to be made: after 3 made moves it is recorded as 4.
    event.Amount = _game.MadeMoves + 1;
    _analytics->PushEvent(event);
}

void ToggleSlotCommand::PauseHints() {
    _game.TutorialPaused = true;
    _signals.pauseHints->Fire();
}

void ToggleSlotCommand::UnpauseHints() {
    // Releases come without a pause before them too; the flag lets through only the first one
    // after a pause.
    if (!_game.TutorialPaused) return;
    _game.TutorialPaused = false;
    _signals.unpauseHints->Fire();
}

}  // namespace Tidewell::Game
