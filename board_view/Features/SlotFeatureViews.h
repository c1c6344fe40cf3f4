#pragma once
// The still features of a board cell: an exit and a turn arrow (pictures at the floor layer, the arrow turned to
// where it sends falling pieces; for Down and None it keeps its template rotation), and a trap: a lock trap
// that ropes a passing piece or a sleep trap that covers it in foam, a skeleton that idles after a random pause
// and hides while an oil or spread floor covers a lock trap.
// Settings (layout data): ExitView and TurnView _sprite; TrapView _trapLock, _trapSleep (skeleton resource
// names). The trap's skeleton is on a child node "Trap".
#include "board/Elements/Base/ElementDirection.h"
#include "board/Slot.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Resources.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <memory>
#include <string>

namespace Tidewell::Game {

class ExitView : public View {
public:
    using Factory = ViewFactory<ExitView>;
    JSON_FIELDS(_sprite)

    void Initialize();
    Render::SpriteRenderer* Renderer() const { return _renderer; }

protected:
    void Awake() override;

private:
    std::string _sprite = "exit_gate_tile";
    Render::SpriteRenderer* _renderer = nullptr;
};

class TurnView : public View {
public:
    using Factory = ViewFactory<TurnView>;
    JSON_FIELDS(_sprite)

    void Initialize(ElementDirection direction);
    void AdjustTurn(ElementDirection direction);
    Render::SpriteRenderer* Renderer() const { return _renderer; }

protected:
    void Awake() override;

private:
    std::string _sprite = "turn_arrow_tile";
    Render::SpriteRenderer* _renderer = nullptr;
};

class TrapView : public View {
public:
    using Factory = ViewFactory<TrapView>;
    static constexpr const char* IdleLockAnimationName = "idle";
    static constexpr const char* IdleFoamAnimationName = "idle_foam";
    static constexpr const char* ActionFoamAnimationName = "spawn_foam";

    JSON_FIELDS(_trapLock, _trapSleep)

    void Construct(std::shared_ptr<const Engine::Resources> resources) { _resources = std::move(resources); }
    // Trap type 0: a lock trap; any other: a sleep trap.
    void Initialize(int trapType, const Slot& slot);
    void PickTrap(int trapType, const Slot& slot);
    void ShowTrap();
    void HideTrap();
    // A piece was caught in the trap's cell.
    void Spawn();
    void SpawnFoam();
    void SpawnLock() {}

    Skeleton::SkeletonAnimation* TrapSpine() const { return _trapSpine; }
    int TrapType() const { return _trapType; }

protected:
    void Awake() override;

private:
    void StartIdle();

    std::shared_ptr<const Engine::Resources> _resources;
    Skeleton::SkeletonAnimation* _trapSpine = nullptr;
    std::string _trapLock = "Skeletons/Board/TrapLock";
    std::string _trapSleep = "Skeletons/Board/TrapSleep";
    int _trapType = 0;
};

}  // namespace Tidewell::Game
