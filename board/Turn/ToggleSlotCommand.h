#pragma once
// Board input. A press on an empty emitter arms it; the release on the same emitter, with nothing launched
// meanwhile, launches from it. Input waits while the board moves, the interface is locked, the level has not
// started or has ended, no move is left, the bot plays or a developer panel holds the pointer; a release
// always clears the armed emitter. During a move tutorial or a booster tutorial the player's hold on the
// tutorial's cell pauses its hints, every input waits a moment first, and cells outside the tutorial's are
// refused.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/Turn/IBoosterTutorials.h"
#include "core/RoutineRunner/IRoutineRunner.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/render/Vector2Int.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class ToggleSlotCommand {
public:
    static constexpr float TutorialInputDelay = 0.025f;  // seconds of scaled time
    static constexpr const char* EmitterClick = "emitter_click";
    static constexpr const char* MissClick = "miss_click";
    static constexpr int EmitterClickLastLevel = 7;

    struct Signals {
        std::shared_ptr<ElementTouchedSignal> elementTouched;
        std::shared_ptr<PrepareElementEmitSignal> prepareElementEmit;
        std::shared_ptr<CancelElementEmitSignal> cancelElementEmit;
        std::shared_ptr<StartElementEmitSignal> startElementEmit;
        std::shared_ptr<PauseHintsSignal> pauseHints;
        std::shared_ptr<UnpauseHintsSignal> unpauseHints;
    };

    INJECT(ToggleSlotCommand(
        Game& game, IRoutineRunner& routineRunner, Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> analytics,
        Inject::Optional<IBoosterTutorials> boosterTutorials, std::shared_ptr<ElementTouchedSignal> elementTouched,
        std::shared_ptr<PrepareElementEmitSignal> prepareElementEmit,
        std::shared_ptr<CancelElementEmitSignal> cancelElementEmit,
        std::shared_ptr<StartElementEmitSignal> startElementEmit, std::shared_ptr<PauseHintsSignal> pauseHints,
        std::shared_ptr<UnpauseHintsSignal> unpauseHints))
        : _game(game), _routineRunner(routineRunner), _analytics(std::move(analytics)),
          _boosterTutorials(std::move(boosterTutorials)), _signals{std::move(elementTouched),
                                                                   std::move(prepareElementEmit),
                                                                   std::move(cancelElementEmit),
                                                                   std::move(startElementEmit),
                                                                   std::move(pauseHints),
                                                                   std::move(unpauseHints)} {}

    void Execute(Render::Vector2Int position, SlotInteractionType type);

private:
    static Engine::Routine Toggle(std::weak_ptr<const char> life, ToggleSlotCommand& command,
                                  Render::Vector2Int position, SlotInteractionType type);
    // The tutorials' share of the input; true when the input is to wait a moment.
    bool TutorialInput(Render::Vector2Int position, SlotInteractionType type);
    void GatedInput(Render::Vector2Int position, SlotInteractionType type);
    bool InputOpen() const;
    bool PositionAllowed(Render::Vector2Int position) const;
    bool BoosterTutorialActive() const;
    bool WrongBoosterSlot(Render::Vector2Int position) const;
    void ProcessStandartInput(Render::Vector2Int position, SlotInteractionType type);
    void PushClick(const std::string& subtype);
    void PauseHints();
    void UnpauseHints();

    Game& _game;
    IRoutineRunner& _routineRunner;
    Inject::Optional<TWSAnalytics::TWSAnalyticsEvents> _analytics;
    Inject::Optional<IBoosterTutorials> _boosterTutorials;
    Signals _signals;
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

}  // namespace Tidewell::Game
