#pragma once
// After the matches of a move: a pad whose 2 x 2 cells are all clear is freed. It scores, counts towards the
// pad goal and closes its four cells, which take no piece from then on, so it is never freed twice.
#include "board/BoardSignals.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Game.h"
#include "core/Settings/GameSettings.h"
#include "platform/inject/Inject.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class CheckPadsCommand {
public:
    INJECT(CheckPadsCommand(Game& game, GameSettings& settings, std::shared_ptr<TaskUpdateSignal> taskUpdate,
                            std::shared_ptr<FreePadSignal> freePad, std::shared_ptr<AccruePointsSignal> accruePoints))
        : _game(game), _settings(settings), _taskUpdate(std::move(taskUpdate)), _freePad(std::move(freePad)),
          _accruePoints(std::move(accruePoints)) {}

    void Execute();

    // The pad on `slot` covers it and its right, lower and lower-right neighbours (y grows upward).
    void CheckPad(const std::shared_ptr<Slot>& slot);
    // Holds no piece, or one being removed, and is open. A missing cell is never clear.
    static bool CheckSlot(const Slot* slot);
    void FreePad(const std::shared_ptr<Pad>& pad, const std::vector<std::shared_ptr<Slot>>& slots);
    void UpdateTask();
    static void LockSlots(const std::vector<std::shared_ptr<Slot>>& slots);

private:
    Game& _game;
    GameSettings& _settings;
    std::shared_ptr<TaskUpdateSignal> _taskUpdate;
    std::shared_ptr<FreePadSignal> _freePad;
    std::shared_ptr<AccruePointsSignal> _accruePoints;
};

}  // namespace Tidewell::Game
