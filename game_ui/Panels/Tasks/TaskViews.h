/*
 * Splits the goal entries by how they collect and lets each goal's class change only what differs.
 * InPlaceTaskView supplies Collect for goals without a flight; FlyingTaskView does so for the
 * flying ones as a template over the flying view's type, with HoldsFall, Dress and Launch as its
 * overridable steps. The volcano's entry stands apart with a Collect of its own. Many classes are
 * empty because their base already does the work and only a distinct type is needed. The
 * template's longer methods live in the source, which instantiates them for each view type.
 */
#pragma once
// The goal entries, one class per goal kind. Entries of pieces that fly (chips, treasures, buoys, shells,
// turtles, escorts, spread tiles) take a copy from their flying view's pool, fly it from the cell into
// themselves, bump and report; the others bump in place after the next fixed step (the volcano's two
// seconds after its bump).
#include <functional>
#include <memory>
#include <string>

#include "board/Game.h"
#include "board/Turn/BoardLayout.h"
#include "game_ui/Panels/Tasks/BaseTaskView.h"
#include "game_ui/Panels/Tasks/TaskFlyViews.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/render/Vector2.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class InPlaceTaskView : public BaseTaskView {
public:
    void Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot, std::function<void()> onComplete) override;

private:
    // Takes the callback by value because the coroutine frame must own it across the wait.
    Engine::Routine CollectAfterStep(std::function<void()> onComplete);
};

// An entry whose icon is the goal's neutral or coloured one.
class ColoredIconTaskView : public InPlaceTaskView {
public:
    // _amountLabel and _checkMark are inherited, and this list names them again beside the class's
    // own fields.
    JSON_FIELDS(_amountLabel, _checkMark, _icon, _iconNeutral, _iconColored)

    UI::ComponentRef<UI::Image> _icon;
    UI::SpriteRef _iconNeutral;
    UI::SpriteRef _iconColored;

protected:
    // Does nothing when no icon is attached.
    void ShowIcon(bool colored);
};

// TFly must derive from TaskFlyView, since Launch casts to it, and must name a Factory type whose
// Spawn returns a TFly reference.
template <class TFly>
class FlyingTaskView : public BaseTaskView, public Inject::IInjectable {
public:
    // The game is required. The layout and the pool are optional and may be null, which CellCentre
    // and Collect check before use.
    INJECT_METHOD(std::shared_ptr<Game> game, Inject::Optional<IBoardLayout> layout,
                  Inject::Optional<typename TFly::Factory> pool) {
        _game = std::move(game);
        _layout = std::move(layout);
        _pool = std::move(pool);
    }
    // Each instantiation overrides this, so the container is handed the concrete template type
    // while a caller needs to know only IInjectable.
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot, std::function<void()> onComplete) override;

protected:
    // Whether the board's falling waits for the flight.
    virtual bool HoldsFall() const { return true; }
    // Runs after the spawned copy is parented to the entry and before it is launched. By default
    // the copy takes nothing from the piece.
    virtual void Dress(TFly& view, const std::shared_ptr<INode>& node) {
        (void)view;
        (void)node;
    }
    virtual void Launch(TFly& view, const SlotPtr& slot, Render::Vector2 cell, std::function<void()> onComplete) {
        (void)slot;
        // The cast makes the lookup of Emit start in TaskFlyView; an Emit with other parameters
        // declared in TFly would otherwise hide this one.
        static_cast<TaskFlyView&>(view).Emit(cell, std::move(onComplete));
    }
    Render::Vector2 CellCentre(const SlotPtr& slot) const;

    // Collect raises MoveTasks on this object without a null check, so injection has to come
    // first.
    std::shared_ptr<Game> _game;
    std::shared_ptr<IBoardLayout> _layout;
    std::shared_ptr<typename TFly::Factory> _pool;
};

class CollectChipsTaskView : public FlyingTaskView<TaskChipView> {
public:
    void Initialize(const std::shared_ptr<ITask>& task) override;

    JSON_FIELDS(_amountLabel, _checkMark, _taskIcon)

    UI::ComponentRef<UI::Image> _taskIcon;
    // Set by Initialize, and only when the goal is a CollectChipsTask.
    std::optional<ElementColor> _color;

protected:
    void Dress(TaskChipView& view, const std::shared_ptr<INode>& node) override;
};

// These use the template's steps unchanged. Each is still a class of its own, so that it can be
// registered and picked separately.
class CollectArtifactTaskView : public FlyingTaskView<TaskArtifactView> {};
class CollectArtifactExitTaskView : public FlyingTaskView<TaskArtifactExitView> {};
class CollectChargesTaskView : public FlyingTaskView<TaskChargeView> {};
class CollectShellsTaskView : public FlyingTaskView<TaskShellView> {};
class CollectTurtlesTaskView : public FlyingTaskView<TaskTurtleView> {};

class CollectBuoysTaskView : public FlyingTaskView<TaskBuoyView> {
public:
    void Initialize(const std::shared_ptr<ITask>& task) override;

    JSON_FIELDS(_amountLabel, _checkMark, _icon, _iconNeutral, _iconColored)

    UI::ComponentRef<UI::Image> _icon;
    UI::SpriteRef _iconNeutral;
    UI::SpriteRef _iconColored;

protected:
    // The colour of the buoy in the cell as the flight starts; none when no buoy stands there.
    void Launch(TaskBuoyView& view, const SlotPtr& slot, Render::Vector2 cell,
                std::function<void()> onComplete) override;
};

class EscortTaskView : public FlyingTaskView<TaskEscortView> {
protected:
    void Dress(TaskEscortView& view, const std::shared_ptr<INode>& node) override;
};

class SpreadFloorTilesTaskView : public FlyingTaskView<TaskSpreadView> {
public:
    static constexpr int FlightLayer = 1900;

protected:
    // Keeps Collect from raising MoveTasks for these copies.
    bool HoldsFall() const override { return false; }
    void Dress(TaskSpreadView& view, const std::shared_ptr<INode>& node) override;
};

// Adds only the choice of icon at Initialize; collecting stays with InPlaceTaskView.
class CollectBoxesTaskView : public ColoredIconTaskView {
public:
    void Initialize(const std::shared_ptr<ITask>& task) override;
};
// From here to FreeFloorTilesTaskView the classes differ by type alone, so a change to
// InPlaceTaskView::Collect reaches all of them.
class CollectBarriersTaskView : public InPlaceTaskView {};
class CollectChestsTaskView : public InPlaceTaskView {};
class CollectContainersTaskView : public InPlaceTaskView {};
class CollectLocksTaskView : public InPlaceTaskView {};
class CollectOilTaskView : public InPlaceTaskView {};
class CollectPlagueTaskView : public InPlaceTaskView {};
class CollectRandomContainersTaskView : public InPlaceTaskView {};
class CollectSleepTaskView : public InPlaceTaskView {};
class ActivateSatellitesTaskView : public InPlaceTaskView {};
class FreeFloorStripsTaskView : public InPlaceTaskView {};
class FreeFloorTilesTaskView : public InPlaceTaskView {};

class CollectVolcanoTaskView : public BaseTaskView {
public:
    // In seconds, as WaitSeconds takes it.
    static constexpr double CompleteDelay = 2;

    void Collect(const std::shared_ptr<INode>& node, const SlotPtr& slot, std::function<void()> onComplete) override;

private:
    // After the wait it uses only its own callback and no member of the entry.
    Engine::Routine CompleteLater(std::function<void()> onComplete);
};

}  // namespace Tidewell::Game
