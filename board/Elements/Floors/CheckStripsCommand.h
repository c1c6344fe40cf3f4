#pragma once
// After the pads: a strip whose cells are all clear, Level cells from its anchor in its Direction, on one or
// two lanes, is freed. It scores the pad points, counts towards the strip goal and closes its anchor only;
// its view has no signal of its own.
#include "board/BoardSignals.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Game.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class CheckStripsCommand {
public:
    INJECT(CheckStripsCommand(Game& game, GameSettings& settings, std::shared_ptr<TaskUpdateSignal> taskUpdate,
                              std::shared_ptr<AccruePointsSignal> accruePoints))
        : _game(game), _settings(settings), _taskUpdate(std::move(taskUpdate)), _accruePoints(std::move(accruePoints)) {
    }

    void Execute();

    void CheckStrip(const Strip& strip);
    // Where a two-lane strip's second lane starts: the anchor's right, top, left or bottom neighbour for a
    // strip running down, left, up or right; none for None.
    static std::shared_ptr<Slot> PickSecondSlot(const Slot& slot, ElementDirection direction);
    // Holds no piece, or one being removed, and is open. A missing cell is never clear.
    static bool CheckSlot(const Slot* slot);
    void FreeStrip(const std::shared_ptr<Slot>& slot);
    void UpdateTask();

private:
    Game& _game;
    GameSettings& _settings;
    std::shared_ptr<TaskUpdateSignal> _taskUpdate;
    std::shared_ptr<AccruePointsSignal> _accruePoints;
};

}  // namespace Tidewell::Game
