#pragma once
// The level panel, the editor's left side: the goals, the moves and star scores with the bonus odds, the
// colour generator's weights, and per pattern the chip queue (the colours of the first launches) and the
// booster queue (the accrued bonuses); beside it the goals that are on, as quick buttons. It holds what the
// level text takes of these (LevelEditorInfo) and announces each pattern's queues.
#include <memory>
#include <string>
#include <vector>

#include "board/Format/LevelEditorFormat.h"
#include "editor/EditorSignals.h"
#include "editor/FieldCreator.h"
#include "editor/LevelEditorUICache.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelEditorPanelLevel {
public:
    struct LevelEditorPanelLevelTask {
        std::string Label;
        int ID = 0;
        bool Status = false;
        std::string Icon;
        Game::LevelEditorFormatTask Data;
    };

    INJECT(LevelEditorPanelLevel(const LevelEditorUICache& cache, std::shared_ptr<UICacheUpdaterSignal> updateUICache,
                                 std::shared_ptr<UpdateQueueSignal> updateQueueSignal,
                                 std::shared_ptr<UpdateBoosterQueueSignal> updateBoosterQueueSignal,
                                 std::shared_ptr<SwitchPatternSignal> switchPatternSignal, FieldCreator& fieldCreator));

    // The weights outlive the scene: a developer keeps them from one level to the next.
    static std::vector<int> Generator;

    void UpdateData(const Game::LevelEditorFormat& level, bool reset);
    const std::vector<int>& GetGeneratorData() const { return Generator; }
    const Game::LevelEditorFormatSettings& GetSettingsData() const { return _settings; }
    Game::LevelEditorFormatSettings& Settings() { return _settings; }
    std::vector<Game::LevelEditorFormatTask> GetTasksData() const;
    std::vector<LevelEditorPanelLevelTask>& Tasks() { return _tasks; }
    void Render(int pattern);
    void Show() { SetStatus(true); }
    void Hide() { SetStatus(false); }
    void Toggle() { SetStatus(!_paramsStatus); }
    bool IsOpen() const { return _paramsStatus; }
    // The edited pattern's queues come from the grid's copy.
    void SwitchQueues(int pattern);

    // Queue edits as the buttons make them; each announces the queue.
    void SetQueueSize(int pattern, int size);
    void SetQueueItem(int pattern, int position, int color);
    // Panel codes: 0 none, 1 joker, 2 bomb, 3 police.
    void SetBoosterQueueItem(int pattern, int slot, int code);
    const std::vector<int>& Queue() const { return _queue; }
    const std::vector<int>& BoosterQueue() const { return _boosterQueue; }
    int QueueDefaultType() const { return _queueDefaultType; }

    static std::vector<int> ConvertBoosterQueue(const std::vector<int>& codes);
    static std::vector<int> ConvertBoosters(const std::vector<int>& boosters);

private:
    void SetStatus(bool open);
    void UpdateQueueDefaultType();
    void UpdateBoosterQueueSize(int pattern);
    void AnnounceQueue(int pattern);
    void AnnounceBoosterQueue(int pattern);
    bool Section(const char* title, const char* key, bool& status);
    void RenderTasks();
    void RenderBasic();
    void RenderGenerator(int pattern);
    void RenderQueue(int pattern);
    void RenderBoosterQueue(int pattern);
    void RenderQuickGoals();

    bool _paramsStatus = true;
    std::shared_ptr<UICacheUpdaterSignal> _updateUICache;
    std::shared_ptr<UpdateQueueSignal> _updateQueueSignal;
    std::shared_ptr<UpdateBoosterQueueSignal> _updateBoosterQueueSignal;
    FieldCreator& _fieldCreator;
    bool _tasksStatus = false, _basicStatus = true, _generatorStatus = false, _queueStatus = false,
         _boosterQueueStatus = false;
    std::vector<LevelEditorPanelLevelTask> _tasks;
    Game::LevelEditorFormatSettings _settings;
    int _queueDefaultType = 0;
    std::vector<int> _queue;
    std::vector<int> _boosterQueue;
    bool _scrollTop = false;
    Engine::ConnectionSet _connections;
};

}  // namespace Tidewell::LevelEditor
