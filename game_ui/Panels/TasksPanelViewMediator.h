#pragma once
// The goals panel's link to the level: goal counts, collections into the entries (the board's falling waits
// for each flying piece and resumes as it lands), and the score's progress towards the level's star scores.
// A level whose three-star score is not above 0 keeps its bar empty and its stars unlit.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Views/Mediator.h"
#include "game_ui/Panels/TasksPanelView.h"

namespace Tidewell::Game {

class TasksPanelViewMediator : public Mediator<TasksPanelView, TasksPanelViewMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<TaskUpdateSignal> taskUpdateSignal,
                  std::shared_ptr<TaskCollectSignal> taskCollectSignal,
                  std::shared_ptr<TaskCollectAllSignal> taskCollectAllSignal,
                  std::shared_ptr<TaskCollectedSignal> taskCollectedSignal,
                  std::shared_ptr<PointsAccruedSignal> pointsAccruedSignal,
                  std::shared_ptr<FallFieldSignal> fallFieldSignal) {
        _game = std::move(game);
        _taskUpdateSignal = std::move(taskUpdateSignal);
        _taskCollectSignal = std::move(taskCollectSignal);
        _taskCollectAllSignal = std::move(taskCollectAllSignal);
        _taskCollectedSignal = std::move(taskCollectedSignal);
        _pointsAccruedSignal = std::move(pointsAccruedSignal);
        _fallFieldSignal = std::move(fallFieldSignal);
    }

    float Progress() const { return progress; }

    // Goals whose entries do not animate a collection here: they complete at once.
    static bool CompletesAtOnce(const ITask& task);

protected:
    void OnRegister() override;

private:
    void CollectTask(const std::shared_ptr<ITask>& task, const std::shared_ptr<INode>& node, const SlotPtr& slot,
                     const std::function<void()>& onComplete);
    void CollectTaskAll(const std::shared_ptr<ITask>& task, const std::vector<std::shared_ptr<INode>>& nodes,
                        const std::vector<SlotPtr>& slots, const std::function<void()>& onComplete);
    std::function<void()> Landed(std::function<void()> onComplete);
    void UpdateProgress();

    std::shared_ptr<Game> _game;
    std::shared_ptr<TaskUpdateSignal> _taskUpdateSignal;
    std::shared_ptr<TaskCollectSignal> _taskCollectSignal;
    std::shared_ptr<TaskCollectAllSignal> _taskCollectAllSignal;
    std::shared_ptr<TaskCollectedSignal> _taskCollectedSignal;
    std::shared_ptr<PointsAccruedSignal> _pointsAccruedSignal;
    std::shared_ptr<FallFieldSignal> _fallFieldSignal;
    float progress = 0;
    float _progressStar1 = 1;
    float _progressStar2 = 1;
    float _progressStar3 = 1;
    bool _filledStar1 = false;
    bool _filledStar2 = false;
    bool _filledStar3 = false;
};

}  // namespace Tidewell::Game
