/*
 * Builds an entry for each goal, routes updates and collections to it through _viewRegistry, and
 * turns the score's progress into a length of the bar. Initialize must run first, since it fills
 * the registry and stores the star marks that UpdateProgress reads. Single collections go through
 * CollectTask, which adds the sounds at landing, while batches run as a routine that calls the
 * entry directly. Callbacks and routines hold Refs rather than plain pointers, because the panel
 * or the entry may be gone when they resume.
 */
#include "game_ui/Panels/TasksPanelView.h"

#include <algorithm>

#include "board/Elements/Pieces/Chip.h"
#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<TasksPanelView> panel;
const UI::ComponentRegistration<TasksPanelStarView> star;

// How much of a stretch of the score is covered; a stretch of no length is covered once reached.
float Share(float value, float over) {
    // The test also prevents a division by zero when two marks coincide. The result can pass 1, as
    // 0.4 over 0.3 gives 1.33, so UpdateProgress caps it.
    if (over > 0) return value / over;
    return value >= 0 ? 1.0f : 0.0f;
}
// A star's place as a share of the bar; stars without places leave the bar empty.
float Place(float x, float end) { return end > 0 ? x / end : 0; }
}  // namespace

void TasksPanelStarView::FillStar() {
    // Set even when the node has no image, so Filled reports the state and not the drawing.
    _filled = true;
    if (auto* image = GetNode().GetComponent<UI::Image>()) {
        image->SetSprite(_starSprite.Get());
        image->SetColor(Render::Color::White());  // an unlit star may be shown faded
    }
}

void TasksPanelView::Initialize(const std::vector<std::shared_ptr<ITask>>& tasks, float progressStar1,
                                float progressStar2, float progressStar3) {
    _viewRegistry.clear();
    _progressStar1 = progressStar1;
    _progressStar2 = progressStar2;
    _progressStar3 = progressStar3;
    // The marks are already stored at this point, so the bar works even where no entries can be
    // made.
    if (!_factory) return;
    for (const auto& task : tasks) {
        BaseTaskView& entry = _factory->Create(task);
        if (_tasksContainer) entry.GetNode().SetParent(_tasksContainer.Get(), false);
        entry.GetNode().SetLocalPosition({-30, 13, 0});
        // Has to follow Create, which injects the entry: a chip entry reads the injected game
        // here.
        entry.Initialize(task);
        _viewRegistry[task] = Engine::Ref<BaseTaskView>(&entry);
    }
}

// Finds a goal by the identity of its object, not by its contents. The result is null for an
// unknown goal and for an entry whose Ref reads null.
BaseTaskView* TasksPanelView::EntryOf(const std::shared_ptr<ITask>& task) const {
    auto it = _viewRegistry.find(task);
    return it != _viewRegistry.end() ? it->second.Get() : nullptr;
}

void TasksPanelView::UpdateTask(const std::shared_ptr<ITask>& task) {
    if (BaseTaskView* entry = EntryOf(task)) entry->UpdateTask(task);
}

void TasksPanelView::CollectTask(const std::shared_ptr<ITask>& task, const std::shared_ptr<INode>& node,
                                 const SlotPtr& slot, std::function<void()> onComplete) {
    BaseTaskView* entry = EntryOf(task);
    if (entry == nullptr) return;
    // Tested now, so the callback carries a bool instead of keeping the piece alive until it
    // lands.
    const bool chip = std::dynamic_pointer_cast<Chip>(node) != nullptr;
    Engine::Ref<TasksPanelView> self(this);
    entry->Collect(node, slot, [self, chip, onComplete = std::move(onComplete)] {
        if (TasksPanelView* view = self.Get()) {
            // A chip plays both sounds, any other piece only the second.
            if (chip) view->Play(CollectChipSoundId);
            view->Play(CollectSoundId);
        }
        if (onComplete) onComplete();
    });
}

// Each slot's Collect gets its own copy of onComplete, so it runs per piece and not once for the
// batch. The sounds of CollectTask are not played on this path.
void TasksPanelView::CollectTaskAll(const std::shared_ptr<ITask>& task,
                                    const std::vector<std::shared_ptr<INode>>& nodes, const std::vector<SlotPtr>& slots,
                                    std::function<void()> onComplete) {
    BaseTaskView* entry = EntryOf(task);
    if (entry == nullptr) return;
    StartRoutine(CollectAll(entry, nodes, slots, std::move(onComplete)));
}

Engine::Routine TasksPanelView::CollectAll(BaseTaskView* entry, std::vector<std::shared_ptr<INode>> nodes,
                                           std::vector<SlotPtr> slots, std::function<void()> onComplete) {
    Engine::Ref<BaseTaskView> held(entry);
    const std::size_t n = slots.size();
    for (std::size_t i = 0; i < n; ++i) {
        // The first and last pieces wait a single frame and those between them 0.015 to 0.05
        // seconds, so the pieces leave one after another. With two slots no random wait occurs.
        if (i == 0 || i == n - 1) {
            co_await Engine::WaitFrame{};
        } else {
            co_await Engine::WaitSeconds{LooksRandom::Shared().Range(0.015f, 0.05f)};
        }
        BaseTaskView* alive = held.Get();
        if (alive == nullptr) co_return;
        // The slots set the count: with three slots and one node, the last two calls get a null
        // node.
        alive->Collect(i < nodes.size() ? nodes[i] : nullptr, slots[i], onComplete);
    }
}

void TasksPanelView::FillStar(int star) {
    const UI::ComponentRef<TasksPanelStarView>* views[] = {&_star1, &_star2, &_star3};
    // Stars count from 1 and the array from 0; any other number is ignored.
    if (star < 1 || star > 3) return;
    if (const auto& view = *views[star - 1]) view->FillStar();
}

float TasksPanelView::StarX(const UI::ComponentRef<TasksPanelStarView>& star) const {
    return star ? star->GetNode().LocalPosition().x : 0;
}

void TasksPanelView::UpdateProgress(float progress) {
    const float m1 = _progressStar1;
    const float m2 = _progressStar2;
    const float m3 = _progressStar3;
    const float x1 = StarX(_star1);
    const float x2 = StarX(_star2);
    const float x3 = StarX(_star3);
    // Each stretch between marks fills its own part of the bar, so the fill meets a star exactly
    // at that star's mark. With marks 0.2, 0.5 and 1 and stars at x 100, 250 and 400, progress 0.6
    // gives 0.25 + 0.375 + 0.2 * 0.375 = 0.7.
    float f = std::min(1.0f, Share(progress, m1)) * Place(x1, x3);
    if (progress >= m1) f += std::min(1.0f, Share(progress - m1, m2 - m1)) * Place(x2 - x1, x3);
    if (progress >= m2) f += std::min(1.0f, Share(progress - m2, m3 - m2)) * Place(x3 - x2, x3);
    f = std::clamp(f, 0.0f, 1.0f);
    // Stored before the check for a bar, so TargetFill is up to date even without one.
    _targetFill = f;
    if (!_bar) return;
    UI::Image* bar = _bar.Get();
    // The running tween must stop first, or two of them would write the fill amount.
    _fill.Kill();
    // A rise of 0.25 takes 0.25 seconds; a fall gives 0 instead of a negative time.
    const double seconds = std::max(0.0f, f - bar->FillAmount());
    _fill =
        Tween::To([bar] { return bar->FillAmount(); }, [bar](float amount) { bar->SetFillAmount(amount); }, f, seconds)
            .SetTarget(*bar);
}

void TasksPanelView::Play(const char* id) {
    if (_audioPlayer) _audioPlayer->Play(id, false, false);
}

}  // namespace Tidewell::Game
