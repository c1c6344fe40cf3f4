#pragma once
// The small copies of collected pieces that fly from their board cell into their goal's entry: one class per
// kind of piece, each pooled (X::Factory). The entry makes the copy its child, dresses it where the kind has
// something to dress, and calls Emit with the cell's centre in the board's world; the copy shows there, flies
// to the entry's origin in 0.8 s (eased in-quad), calls the completion and goes back to its pool.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/Elements/Base/ElementColor.h"
#include "board_view/ViewPool.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "game_ui/Panels/LayoutPool.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class Chip;
class Escort;

class TaskFlyView : public View, public Inject::IInjectable {
public:
    static constexpr double FlySeconds = 0.8;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<Engine::Resources> resources) {
        _audioPlayer = std::move(audioPlayer);
        _resources = std::move(resources);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    // cell: the collected piece's cell centre in the board's world.
    void Emit(Render::Vector2 cell, std::function<void()> onComplete);

    void OnTakenFromPool(IViewPool<TaskFlyView>& pool) { _pool = &pool; }
    virtual void OnReturnedToPool();

protected:
    virtual float FlyScale() const { return 1; }
    virtual float StartRise() const { return 0; }  // board units above the cell
    // Runs before the flight; the flight starts when it ends.
    virtual Engine::Routine BeforeFlight();
    virtual void OnLanded() {}
    // The landing's sound, "" for none.
    virtual const char* CollectedSoundId() const { return ""; }
    // When the class's sound last played, shared by every view of the class.
    virtual double* SoundThrottle() { return nullptr; }

    Skeleton::SkeletonGraphic* Graphic();
    void SetSkeleton(const std::string& resource);

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<Engine::Resources> _resources;

private:
    Engine::Routine Fly(Render::Vector2 cell, std::function<void()> onComplete);

    IViewPool<TaskFlyView>* _pool = nullptr;
};

// A pool of one kind of flying view.
template <class T>
using TaskFlyPool = LayoutPool<T, TaskFlyView>;

// A piece with a direction: its skeleton by direction, its colour as the skin.
class TaskChipView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskChipView>;
    static constexpr const char* MoveAnimationName = "idle";

    // Throws std::invalid_argument("Unknown element type") for a colour out of range.
    void Initialize(const Chip& element);
    void OnReturnedToPool() override;

    JSON_FIELDS(_skeletonAnimationDown, _skeletonAnimationLeft, _skeletonAnimationUp, _skeletonAnimationRight)

    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;

protected:
    Engine::Routine BeforeFlight() override;
};

class TaskEscortView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskEscortView>;
    static constexpr const char* MoveAnimationName = "idle";

    void Initialize(const Escort* element);

    JSON_FIELDS(_skeletonAnimationDown, _skeletonAnimationLeft, _skeletonAnimationUp, _skeletonAnimationRight)

    std::string _skeletonAnimationDown;
    std::string _skeletonAnimationLeft;
    std::string _skeletonAnimationUp;
    std::string _skeletonAnimationRight;

protected:
    Engine::Routine BeforeFlight() override;
};

// A treasure: a little larger, and a landing sound no more than once in 0.05 s per class.
template <class Self>
class TaskTreasureView : public TaskFlyView {
public:
    static constexpr const char* CollectedSoundIdValue = "treasure_collected";
    static constexpr double SoundThrottleSeconds = 0.05;

protected:
    float FlyScale() const override { return 1.2f; }
    const char* CollectedSoundId() const override { return CollectedSoundIdValue; }
    double* SoundThrottle() override { return &_lastSound; }

private:
    static inline double _lastSound = -1;
};

class TaskArtifactView : public TaskTreasureView<TaskArtifactView> {
public:
    using Factory = TaskFlyPool<TaskArtifactView>;
};
class TaskArtifactExitView : public TaskTreasureView<TaskArtifactExitView> {
public:
    using Factory = TaskFlyPool<TaskArtifactExitView>;
};
class TaskChargeView : public TaskTreasureView<TaskChargeView> {
public:
    using Factory = TaskFlyPool<TaskChargeView>;
};

class TaskBuoyView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskBuoyView>;

    // Entry 0 of icons without a colour, entry c + 1 with colour c.
    void Emit(Render::Vector2 cell, std::function<void()> onComplete, std::optional<ElementColor> color);

    JSON_FIELDS(icon, icons)

    UI::ComponentRef<UI::Image> icon;
    std::vector<UI::SpriteRef> icons;
};

class TaskShellView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskShellView>;

protected:
    float StartRise() const override { return 0.125f; }
};

class TaskTurtleView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskTurtleView>;

protected:
    float FlyScale() const override { return 0.8f; }
    float StartRise() const override { return 0.125f; }
};

class TaskSpreadView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskSpreadView>;
    static constexpr const char* FinishAnimationName = "destroy";
    static constexpr double DefaultFinishSeconds = 0.3;

    void Initialize();
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    void OnReturnedToPool() override;

    JSON_FIELDS(_skeleton)

    std::string _skeleton;

protected:
    Engine::Routine BeforeFlight() override;
    void OnLanded() override { SetLayer(-1); }

private:
    int _layer = 0;
};

// No goal entry flies it.
class TaskPlagueView : public TaskFlyView {
public:
    using Factory = TaskFlyPool<TaskPlagueView>;
};

}  // namespace Tidewell::Game
