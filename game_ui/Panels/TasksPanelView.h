/*
 * Keeps the panel passive: it is told about goals, pieces and score, and holds little more than
 * the star marks and the link from each goal to its entry. Initialize has to come before the other
 * calls, which look goals up or read the marks. The injected factory and audio player are
 * optional, so the panel can run without entries or without sound.
 */
#pragma once
// The level's goals panel: one entry per goal with its count, the collections of pieces into the entries, and
// a bar that fills with the score towards three stars placed along it, each lit when the score reaches it.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Tasks/ITask.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "game_ui/Panels/Tasks/BaseTaskView.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class TasksPanelStarView : public View {
public:
    void FillStar();
    bool Filled() const { return _filled; }

    JSON_FIELDS(_starSprite)

    UI::SpriteRef _starSprite;

private:
    // Turns true in FillStar and is never reset.
    bool _filled = false;
};

class TasksPanelView : public View, public Inject::IInjectable {
public:
    static constexpr const char* CollectSoundId = "appear_goals";
    static constexpr const char* CollectChipSoundId = "get_goal";

    INJECT_METHOD(Inject::Optional<BaseTaskView::Factory> factory, Inject::Optional<Audio::IAudioPlayer> audioPlayer) {
        _factory = std::move(factory);
        _audioPlayer = std::move(audioPlayer);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(const std::vector<std::shared_ptr<ITask>>& tasks, float progressStar1, float progressStar2,
                    float progressStar3);
    void UpdateTask(const std::shared_ptr<ITask>& task);
    // onComplete is passed on only if the goal has an entry, and runs after the sounds.
    void CollectTask(const std::shared_ptr<ITask>& task, const std::shared_ptr<INode>& node, const SlotPtr& slot,
                     std::function<void()> onComplete);
    // Both lists are copied into the routine, so the caller may drop them as soon as this returns.
    void CollectTaskAll(const std::shared_ptr<ITask>& task, const std::vector<std::shared_ptr<INode>>& nodes,
                        const std::vector<SlotPtr>& slots, std::function<void()> onComplete);
    void FillStar(int star);
    // progress uses the same scale as the marks given to Initialize; values past the third mark no
    // longer lengthen the bar.
    void UpdateProgress(float progress);

    BaseTaskView* EntryOf(const std::shared_ptr<ITask>& task) const;
    // Where the bar is heading; the fill on screen may still be on its way there.
    float TargetFill() const { return _targetFill; }

    JSON_FIELDS(_tasksContainer, _bar, _star1, _star2, _star3)

    UI::ComponentRef<Engine::Node> _tasksContainer;
    UI::ComponentRef<UI::Image> _bar;
    UI::ComponentRef<TasksPanelStarView> _star1;
    UI::ComponentRef<TasksPanelStarView> _star2;
    UI::ComponentRef<TasksPanelStarView> _star3;

protected:
    // The tween's lambdas hold a plain pointer to the bar, so it must not run on after the panel
    // is destroyed.
    void OnDestroy() override { _fill.Kill(); }

private:
    Engine::Routine CollectAll(BaseTaskView* entry, std::vector<std::shared_ptr<INode>> nodes,
                               std::vector<SlotPtr> slots, std::function<void()> onComplete);
    float StarX(const UI::ComponentRef<TasksPanelStarView>& star) const;
    void Play(const char* id);

    std::shared_ptr<BaseTaskView::Factory> _factory;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    // The keys share ownership of the goals. The entries are held only as Refs, so a reader must
    // check for null.
    std::map<std::shared_ptr<ITask>, Engine::Ref<BaseTaskView>> _viewRegistry;
    float _progressStar1 = 0;
    float _progressStar2 = 0;
    float _progressStar3 = 1;
    float _targetFill = 0;
    // The one handle for the bar's tween, through which a new fill stops the previous one.
    Tween::Handle _fill;
};

}  // namespace Tidewell::Game
