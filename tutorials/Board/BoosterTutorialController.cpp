/*
 * Plays one booster's lessons as a single long coroutine, while the static checks answer from the
 * lesson list, the level id and MadeMoves, with no need of a running tutorial. Execute advances on
 * signals from the board: booster armed, booster used, move finished. During a cell step a second
 * routine, HintRoutine, repeats the hand and the hint; it reads _view, _activeSlot and _hintSlot,
 * which Execute has to set before starting it. The pause and unpause signals stop and restart that
 * routine through StopHints and UnpauseHints.
 */
#include "tutorials/Board/BoosterTutorialController.h"

#include <algorithm>

#include "board/Slot.h"
#include "core/Localization/T.h"
#include "core/RoutineRunner/WaitForEvent.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "online/TWSAnalytics/GameClickEvent.h"
#include "online/TWSAnalytics/TutorialStepEvent.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Tutorials {

namespace {

// The lesson of the move being chosen, if it is one of the lessons' moves on the unlock level.
std::optional<Render::Vector2Int> LessonCell(const BoosterLessons& lessons, const Game::Game& game,
                                             const Player& player) {
    if (!BoosterTutorialController::ShouldBeShown(lessons, player, game)) return std::nullopt;
    // Keeps the index in range: with three cells, MadeMoves 0, 1 and 2 have a lesson, while 3
    // gives none and the board is no longer restricted.
    if (game.MadeMoves < 0 || game.MadeMoves >= static_cast<int>(lessons.Cells.size())) return std::nullopt;
    return lessons.Cells[static_cast<std::size_t>(game.MadeMoves)];
}

}  // namespace

// Analytics alone goes through TryResolve, and the send methods test it for null; the signals and
// the runner are used without such a test.
BoosterTutorialServices BoosterTutorialServices::From(Inject::Container& c) {
    BoosterTutorialServices s;
    s.Game = c.Resolve<Game::Game>();
    s.ActivateBoosterSignal = c.Resolve<Game::ActivateBoosterSignal>();
    s.BoosterUsedSignal = c.Resolve<Game::BoosterUsedSignal>();
    s.PauseHintSignal = c.Resolve<Game::PauseHintsSignal>();
    s.UnpauseHintSignal = c.Resolve<Game::UnpauseHintsSignal>();
    s.HintsRemovingFinishSignal = c.Resolve<Game::HintsRemovingFinishSignal>();
    s.HintEmitSignal = c.Resolve<Game::HintEmitSignal>();
    s.RemoveHintsSignal = c.Resolve<Game::RemoveHintsSignal>();
    s.MoveMadeSignal = c.Resolve<Game::MoveFinishSignal>();
    s.RoutineRunner = c.Resolve<IRoutineRunner>();
    s.Analytics = c.TryResolve<TWSAnalytics::TWSAnalyticsEvents>();
    return s;
}

BoosterTutorialController::BoosterTutorialController(BoosterLessons lessons, BoosterTutorialServices services)
    : _lessons(std::move(lessons)), _services(std::move(services)) {}

BoosterTutorialController::~BoosterTutorialController() {
    // The loop runs on the shared runner, which outlives this controller.
    if (_hintRoutine) _services.RoutineRunner->StopRoutine(*_hintRoutine);
}

// The level must equal the unlock level, so a later level does not bring the tutorial back.
// Without level data the answer is no.
bool BoosterTutorialController::ShouldBeShown(const BoosterLessons& lessons, const Player& player,
                                              const Game::Game& game) {
    return game.LevelData != nullptr && game.LevelData->Id == player.GetBoosterAccessLevel(lessons.Booster);
}

bool BoosterTutorialController::Active(const BoosterLessons& lessons, const Game::Game& game, const Player& player) {
    return LessonCell(lessons, game, player).has_value();
}

// False also when no lesson applies, so a caller need not ask Active first. On the bomb's unlock
// level at move 0, (1, 4) gives false and (5, 8) gives true.
bool BoosterTutorialController::WrongSlot(const BoosterLessons& lessons, const Player& player, const Game::Game& game,
                                          Render::Vector2Int cell) {
    const auto taught = LessonCell(lessons, game, player);
    return taught && *taught != cell;
}

Game::GameTutorialOptions BoosterTutorialController::IntroStep() const {
    Game::GameTutorialOptions step;
    step.Blackout = true;
    step.Narrator = NarratorData{Localization::T::GetString(_lessons.Speech), _lessons.NarratorPosition,
                                 Localization::T::GetString(ConfirmText), ""};
    step.ExitCondition = Game::ExitConditionType::Confirm;
    return step;
}

// The narrator is left out here, and Execute ends this step on ActivateBoosterSignal instead of
// the confirm event it awaits for the intro.
Game::GameTutorialOptions BoosterTutorialController::ButtonStep() const {
    Game::GameTutorialOptions step;
    step.Blackout = true;
    step.ExitCondition = Game::ExitConditionType::Confirm;
    step.PulledElements = std::vector<PulledElementData>{{_lessons.ButtonTag, true}};
    return step;
}

Game::GameTutorialOptions BoosterTutorialController::CellStep(Render::Vector2Int cell) {
    Game::GameTutorialOptions step;
    step.ActiveSlots = std::vector<Render::Vector2Int>{cell};
    step.ExitCondition = Game::ExitConditionType::Move;
    return step;
}

// The view has to outlive this coroutine and the hint loop, since both keep using it by reference
// or pointer across their waits.
Engine::Routine BoosterTutorialController::Execute(GameTutorialView& view) {
    _view = &view;
    Engine::Node* button = view.GetNode().GetScene().GetRuntime().Scenes().FindWithTag(_lessons.ButtonTag);
    view.SetPassGameFieldInteraction(false);
    view.LockUI();
    Game::GameTutorialOptions intro = IntroStep();
    view.ShowTutorial(intro);
    SendStep(StepStart, 1);
    {
        RoutineRunner::WaitForEvent confirm(view.ConfirmButtonClicked);
        co_await confirm;
    }
    SendClick();
    SendStep(StepFinish, 1);
    view.HideTutorial();
    co_await Engine::WaitSeconds{SettleSeconds};

    const int lessons = static_cast<int>(_lessons.Cells.size());
    // Step numbers follow from the lesson: the intro is 1, and lesson r takes 2r for the button
    // and 2r + 1 for the cell. Lesson 1 sends 2 and 3, lesson 2 sends 4 and 5.
    for (int r = 1; r <= lessons; ++r) {
        // The previous lesson's cell step let touches through to the board; they are blocked again
        // while the button is taught. For the first lesson this was done before the intro.
        if (r > 1) view.SetPassGameFieldInteraction(false);
        Game::GameTutorialOptions pressButton = ButtonStep();
        view.ShowTutorial(pressButton);
        view.StoptHandAnimation();
        // A missing button only costs the pointing hand; the step still waits for the booster to
        // be armed.
        if (button != nullptr) view.PointHere(button->WorldPosition());
        SendStep(StepStart, 2 * r);
        {
            RoutineRunner::WaitForSignal armed(*_services.ActivateBoosterSignal);
            co_await armed;
        }
        SendStep(StepFinish, 2 * r);
        if (_lessons.StopsHandAtButton) view.StoptHandAnimation();
        view.HideTutorial();
        co_await Engine::WaitSeconds{SettleSeconds};

        _activeSlot = _lessons.Cells[static_cast<std::size_t>(r - 1)];
        Game::GameTutorialOptions applyOnCell = CellStep(_activeSlot);
        view.ShowTutorial(applyOnCell);
        view.SetPassGameFieldInteraction(true);
        SendStep(StepStart, 2 * r + 1);
        const auto& field = _services.Game->Field;
        const auto size = field != nullptr ? field->Size() : Render::Vector2Int{};
        // The cell is checked against the field's size before the lookup. With no field or a cell
        // outside it, _hintSlot is null and the loop shows the hand without emitting a hint.
        _hintSlot = field != nullptr && _activeSlot.x >= 0 && _activeSlot.y >= 0 && _activeSlot.x < size.x &&
                            _activeSlot.y < size.y
                        ? field->Item(_activeSlot)
                        : nullptr;
        // These subscriptions last for the cell step only, so a pause or unpause during a button
        // step does not touch the hints.
        _pauseHints = _services.PauseHintSignal->Subscribe([this] { StopHints(); });
        _unpauseHints = _services.UnpauseHintSignal->Subscribe([this] { UnpauseHints(); });
        StartHints();
        {
            RoutineRunner::WaitForSignal used(*_services.BoosterUsedSignal);
            co_await used;
        }
        SendStep(StepFinish, 2 * r + 1);
        // Disconnected before StopHints, which fires RemoveHintsSignal: an unpause arriving in
        // answer to it could otherwise start the loop again after the lesson has ended.
        _pauseHints.Disconnect();
        _unpauseHints.Disconnect();
        StopHints();
        view.StoptHandAnimation();
        view.HideTutorial();
        // The next lesson's cell belongs to the next value of MadeMoves, so the move has to finish
        // first. After the last lesson there is nothing to wait for.
        if (r < lessons) {
            {
                RoutineRunner::WaitForSignal moved(*_services.MoveMadeSignal);
                co_await moved;
            }
            co_await Engine::WaitSeconds{SettleSeconds};
        }
    }
    if (_lessons.WaitsBeforeRelease) co_await Engine::WaitSeconds{SettleSeconds};
    view.ReleaseUI();
}

void BoosterTutorialController::StartHints() {
    // Allows one loop at a time; a second unpause in a row changes nothing.
    if (_hintRoutine) return;
    _hintRoutine = _services.RoutineRunner->StartRoutine(HintRoutine());
}

// Works without a running loop too: the hand is stopped and the hints are removed in either case,
// so it can be called repeatedly.
void BoosterTutorialController::StopHints() {
    if (_hintRoutine) {
        _services.RoutineRunner->StopRoutine(*_hintRoutine);
        _hintRoutine.reset();
    }
    if (_view != nullptr) _view->StoptHandAnimation();
    _services.RemoveHintsSignal->Fire();
}

void BoosterTutorialController::UnpauseHints() {
    if (_moveMade) return;
    StartHints();
}

// One round starts the tap, waits half a second, emits the hint, and goes on when the hints are
// gone and the tap has played out. StopHints can end it at any of these waits, which is why
// StopHints stops the hand itself.
Engine::Routine BoosterTutorialController::HintRoutine() {
    while (!_moveMade && _view != nullptr) {
        std::shared_ptr<Skeleton::TrackEntry> track =
            _view->StartHandAnimation(_activeSlot, GameTutorialView::TapAnimation);
        co_await Engine::WaitSeconds{HintDelaySeconds};
        {
            // Created ahead of the Fire; a waiter created after it could not catch a finish signal
            // raised during the call.
            RoutineRunner::WaitForSignal removed(*_services.HintsRemovingFinishSignal);
            if (_hintSlot != nullptr) _services.HintEmitSignal->Fire(_hintSlot);
            co_await removed;
        }
        if (track != nullptr) {
            // The track is captured by value, so the entry stays alive for as long as the wait
            // polls it.
            Engine::WaitUntil played{[track] { return track->IsComplete(); }};
            co_await played;
        }
        _view->StoptHandAnimation();
    }
}

// Gives 0 when the game has no level data, so an event can still be filled in.
int BoosterTutorialController::LevelId() const {
    return _services.Game->LevelData != nullptr ? _services.Game->LevelData->Id : 0;
}

// Does nothing for lessons with SendsEvents off or without analytics, so Execute can call it at
// every step unconditionally.
void BoosterTutorialController::SendStep(const char* subtype, int amount) const {
    if (!_lessons.SendsEvents || _services.Analytics == nullptr) return;
    TWSAnalytics::TutorialStepEvent event;
    event.EventSubType = subtype;
    event.LevelId = LevelId();
    event.Amount = amount;
    _services.Analytics->PushEvent(event);
}

void BoosterTutorialController::SendClick() const {
    if (!_lessons.SendsEvents || _services.Analytics == nullptr) return;
    TWSAnalytics::GameClickEvent event;
    event.EventSubType = AcceptClick;
    event.LevelId = LevelId();
    event.Amount = 1;
    _services.Analytics->PushEvent(event);
}

}  // namespace Tidewell::Tutorials
