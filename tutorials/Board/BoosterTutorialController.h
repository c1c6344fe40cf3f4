#pragma once
// The family of the three booster tutorials (joker, bomb, police): on a booster's unlock level, a narrator
// introduces it, then for each lesson the player is shown the booster's button, arms the booster and applies
// it on the taught cell while the hand taps that cell and a hint piece shows what the booster would do.
// The static checks board input asks on every touch come from each class's lessons: on the unlock level,
// while MadeMoves is a lesson's move, only that lesson's cell answers.
// The hint loop runs on the shared routine runner; the controller stops it when it ends or goes.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Game/BoosterType.h"
#include "core/Player/Player.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Container.h"
#include "platform/render/Vector2.h"
#include "platform/render/Vector2Int.h"
#include "platform/skeleton/TrackEntry.h"
#include "tutorials/Overlay/GameTutorialView.h"
#include "tutorials/Overlay/ITutorialController.h"

namespace Tidewell::Tutorials {

// What tells one booster's tutorial from another's.
struct BoosterLessons {
    Game::BoosterType Booster = Game::BoosterType::Police;
    std::string ButtonTag;
    std::string Speech;
    Render::Vector2 NarratorPosition;
    std::vector<Render::Vector2Int> Cells;  // the taught cell of move 0, 1, ...
    bool SendsEvents = false;
    bool StopsHandAtButton = false;  // the hand stops once the booster is armed, not when the cell step shows
    bool WaitsBeforeRelease = false;
};

struct BoosterTutorialServices {
    std::shared_ptr<Game::Game> Game;
    std::shared_ptr<Game::ActivateBoosterSignal> ActivateBoosterSignal;
    std::shared_ptr<Game::BoosterUsedSignal> BoosterUsedSignal;
    std::shared_ptr<Game::PauseHintsSignal> PauseHintSignal;
    std::shared_ptr<Game::UnpauseHintsSignal> UnpauseHintSignal;
    std::shared_ptr<Game::HintsRemovingFinishSignal> HintsRemovingFinishSignal;
    std::shared_ptr<Game::HintEmitSignal> HintEmitSignal;
    std::shared_ptr<Game::RemoveHintsSignal> RemoveHintsSignal;
    std::shared_ptr<Game::MoveFinishSignal> MoveMadeSignal;
    std::shared_ptr<IRoutineRunner> RoutineRunner;
    std::shared_ptr<TWSAnalytics::TWSAnalyticsEvents> Analytics;  // may be absent

    static BoosterTutorialServices From(Inject::Container& container);
};

class BoosterTutorialController : public ITutorialController<GameTutorialView> {
public:
    static constexpr const char* StepStart = "tutorial_step_start";
    static constexpr const char* StepFinish = "tutorial_step_finish";
    static constexpr const char* AcceptClick = "accept_click";
    static constexpr const char* ConfirmText = "Next";
    static constexpr double SettleSeconds = 0.25;
    static constexpr double HintDelaySeconds = 0.5;

    BoosterTutorialController(BoosterLessons lessons, BoosterTutorialServices services);
    ~BoosterTutorialController() override;

    // Checks of one booster's lessons, asked by board input whether or not the tutorial runs.
    static bool ShouldBeShown(const BoosterLessons& lessons, const Player& player, const Game::Game& game);
    static bool Active(const BoosterLessons& lessons, const Game::Game& game, const Player& player);
    static bool WrongSlot(const BoosterLessons& lessons, const Player& player, const Game::Game& game,
                          Render::Vector2Int cell);

    Engine::Routine Execute(GameTutorialView& view) override;
    // Records nothing: none of the booster tutorials keeps a completion name.
    std::string_view TutorialName() const override { return {}; }

    void StopHints();
    void UnpauseHints();
    bool HintsRunning() const { return _hintRoutine.has_value(); }

    // The steps: the narrator's, the booster button's and the cell's.
    Game::GameTutorialOptions IntroStep() const;
    Game::GameTutorialOptions ButtonStep() const;
    static Game::GameTutorialOptions CellStep(Render::Vector2Int cell);

protected:
    const BoosterLessons& Lessons() const { return _lessons; }
    GameTutorialView* View() const { return _view; }

private:
    Engine::Routine HintRoutine();
    void StartHints();
    void SendStep(const char* subtype, int amount) const;
    void SendClick() const;
    int LevelId() const;

    BoosterLessons _lessons;
    BoosterTutorialServices _services;
    std::optional<Engine::RoutineHandle> _hintRoutine;
    std::shared_ptr<Game::Slot> _hintSlot;
    bool _moveMade = false;
    GameTutorialView* _view = nullptr;
    Render::Vector2Int _activeSlot;
    Engine::Connection _pauseHints, _unpauseHints;
};

// One booster's tutorial: the checks asked of its own lessons (`Self::Lessons()`).
template <class Self>
class BoosterTutorialOf : public BoosterTutorialController {
public:
    explicit BoosterTutorialOf(BoosterTutorialServices services)
        : BoosterTutorialController(Self::Lessons(), std::move(services)) {}

    static bool ShouldBeShown(const Player& player, const Game::Game& game) {
        return BoosterTutorialController::ShouldBeShown(Self::Lessons(), player, game);
    }
    static bool Active(const Game::Game& game, const Player& player) {
        return BoosterTutorialController::Active(Self::Lessons(), game, player);
    }
    static bool WrongSlot(const Player& player, const Game::Game& game, Render::Vector2Int cell) {
        return BoosterTutorialController::WrongSlot(Self::Lessons(), player, game, cell);
    }
};

}  // namespace Tidewell::Tutorials
