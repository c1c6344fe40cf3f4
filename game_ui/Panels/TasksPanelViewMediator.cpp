/*
 * Turns the level's signals into calls on the goals panel and reports back when a piece has
 * arrived. A collect signal either completes here at once or goes to the panel with a callback
 * from Landed, which lowers the count of running flights and fires the collected and fall signals
 * before the sender's own callback. A points signal recomputes the progress from the total score,
 * lights the stars newly reached and moves the bar. OnRegister works out the star marks before it
 * hands them to the panel, and both sides compare progress with the same marks.
 */
#include "game_ui/Panels/TasksPanelViewMediator.h"

#include "board/Tasks/CollectBarriersTask.h"
#include "board/Tasks/CollectBoxesTask.h"
#include "board/Tasks/CollectLocksTask.h"
#include "board/Tasks/CollectOilTask.h"
#include "board/Tasks/CollectPlagueTask.h"
#include "board/Tasks/CollectSleepTask.h"
#include "board/Tasks/CollectVolcanoesTask.h"
#include "board/Tasks/FreeFloorTilesTask.h"
#include "board/Tasks/SpreadFloorTilesTask.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<TasksPanelViewMediator> registration;

// The casts are joined with or, so one match is enough, and a class derived from a listed one
// matches as well.
template <class... T>
bool IsAny(const ITask& task) {
    return ((dynamic_cast<const T*>(&task) != nullptr) || ...);
}
}  // namespace

// Only CollectTask asks this; CollectTaskAll sends its pieces to the panel whatever the goal.
bool TasksPanelViewMediator::CompletesAtOnce(const ITask& task) {
    return IsAny<SpreadFloorTilesTask, CollectBarriersTask, CollectBoxesTask, CollectLocksTask, CollectOilTask,
                 CollectPlagueTask, CollectSleepTask, CollectVolcanoesTask, FreeFloorTilesTask>(task);
}

void TasksPanelViewMediator::OnRegister() {
    const LevelSettings& settings = _game->LevelSettings;
    // Without a three-star score the marks stand at the bar's end and the score never moves the bar.
    if (settings.Stars3Score > 0) {
        const auto three = static_cast<float>(settings.Stars3Score);
        // The marks are shares of the three-star score: 1000, 2500 and 5000 points give 0.2, 0.5
        // and 1. The casts avoid an integer division, which would turn the first two into 0.
        _progressStar1 = static_cast<float>(settings.Stars1Score) / three;
        _progressStar2 = static_cast<float>(settings.Stars2Score) / three;
    }
    _progressStar3 = 1;
    _connections.Add(
        _taskUpdateSignal->Subscribe([this](const std::shared_ptr<ITask>& task) { View->UpdateTask(task); }));
    _connections.Add(_taskCollectSignal->Subscribe(
        [this](const std::shared_ptr<ITask>& task, const std::shared_ptr<INode>& node, const SlotPtr& slot,
               const std::function<void()>& onComplete) { CollectTask(task, node, slot, onComplete); }));
    _connections.Add(_taskCollectAllSignal->Subscribe(
        [this](const std::shared_ptr<ITask>& task, const std::vector<std::shared_ptr<INode>>& nodes,
               const std::vector<SlotPtr>& slots,
               const std::function<void()>& onComplete) { CollectTaskAll(task, nodes, slots, onComplete); }));
    // The signal's own values are dropped and UpdateProgress reads the total from the game, so the
    // score must already include the points when this fires.
    _connections.Add(_pointsAccruedSignal->Subscribe(
        [this](int, const SlotPtr&, const std::optional<ElementColor>&) { UpdateProgress(); }));
    View->Initialize(_game->Tasks, _progressStar1, _progressStar2, _progressStar3);
}

// The callback captures the shared pointers and not this, so a piece can still land after the
// mediator is gone. For a batch it runs once per piece.
std::function<void()> TasksPanelViewMediator::Landed(std::function<void()> onComplete) {
    std::shared_ptr<Game> game = _game;
    std::shared_ptr<TaskCollectedSignal> collected = _taskCollectedSignal;
    std::shared_ptr<FallFieldSignal> fall = _fallFieldSignal;
    return [game, collected, fall, onComplete = std::move(onComplete)] {
        // Lowered before the signals fire, so their listeners already see the new count. Entries
        // that collect in place never raise it, and the test keeps it from dropping below 0.
        if (game->MoveTasks > 0) game->MoveTasks -= 1;
        collected->Fire();
        fall->Fire();
        if (onComplete) onComplete();
    };
}

void TasksPanelViewMediator::CollectTask(const std::shared_ptr<ITask>& task, const std::shared_ptr<INode>& node,
                                         const SlotPtr& slot, const std::function<void()>& onComplete) {
    // A goal that completes at once fires no fall signal and leaves MoveTasks alone, since no
    // flight was started for it. A null goal skips the test and is passed on.
    if (task && CompletesAtOnce(*task)) {
        _taskCollectedSignal->Fire();
        if (onComplete) onComplete();
        return;
    }
    View->CollectTask(task, node, slot, Landed(onComplete));
}

void TasksPanelViewMediator::CollectTaskAll(const std::shared_ptr<ITask>& task,
                                            const std::vector<std::shared_ptr<INode>>& nodes,
                                            const std::vector<SlotPtr>& slots,
                                            const std::function<void()>& onComplete) {
    View->CollectTaskAll(task, nodes, slots, Landed(onComplete));
}

void TasksPanelViewMediator::UpdateProgress() {
    const int three = _game->LevelSettings.Stars3Score;
    // A score above the three-star score gives more than 1, which the panel clamps.
    progress = three > 0 ? static_cast<float>(_game->Score) / static_cast<float>(three) : 0.0f;
    const float marks[] = {_progressStar1, _progressStar2, _progressStar3};
    bool* filled[] = {&_filledStar1, &_filledStar2, &_filledStar3};
    for (int star = 0; star < 3; ++star) {
        // The flags limit each star to one FillStar call, while a jump in score can light several
        // together: with marks 0.2, 0.5 and 1, a first progress of 0.52 lights two.
        if (marks[star] <= progress && !*filled[star]) {
            *filled[star] = true;
            View->FillStar(star + 1);
        }
    }
    View->UpdateProgress(progress);
}

}  // namespace Tidewell::Game
