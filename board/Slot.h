#pragma once
// One cell of the board. The board's matrix owns its cells; a cell owns its element and floor tile, which
// point back to it, and it knows its neighbours through the matrix without owning them. Cells are made with
// std::make_shared, since a cell hands itself to the pieces put into it.
#include "board/DataMatrix2.h"
#include "board/Elements/Base/ElementDirection.h"
#include "board/Elements/Base/ExitNode.h"
#include "board/Elements/Base/IElement.h"
#include "board/Elements/Base/IFloor.h"
#include "platform/render/Vector2Int.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class Slot;
using SlotMatrix = DataMatrix2<std::shared_ptr<Slot>>;

class Slot : public std::enable_shared_from_this<Slot> {
public:
    std::weak_ptr<SlotMatrix> Field;
    Render::Vector2Int Position;
    std::shared_ptr<IElement> Element;
    std::shared_ptr<IFloor> Floor;
    bool Emitter = false;
    ElementDirection EmitDirection = ElementDirection::Down;
    bool Turn = false;
    ElementDirection TurnDirection = ElementDirection::Down;
    bool Ghost = false;
    bool Closed = false;
    bool Water = false;
    bool Route = false;
    bool Exit = false;
    std::vector<ElementDirection> RouteDirections;
    bool EscortEmitter = false;
    int EscortTotal = 0;
    int EscortCount = 0;
    bool TrapLock = false;
    bool TrapSleep = false;
    std::vector<ExitNode> ExitNodes;
    std::vector<std::weak_ptr<Slot>> SideFourNodes;
    std::vector<std::weak_ptr<Slot>> SideEightNodes;
    unsigned int FallId = 0;

    // The cell at Position + delta; none outside the board or where the board has no cell.
    std::shared_ptr<Slot> GetRelative(Render::Vector2Int delta) const;
    // Down, Left, Up, Right give Bottom, Left, Top, Right; None gives none.
    std::shared_ptr<Slot> GetRelative(ElementDirection direction) const;
    std::shared_ptr<Slot> Top() const { return GetRelative(Render::Vector2Int{0, 1}); }
    std::shared_ptr<Slot> TopRight() const { return GetRelative(Render::Vector2Int{1, 1}); }
    std::shared_ptr<Slot> Right() const { return GetRelative(Render::Vector2Int{1, 0}); }
    std::shared_ptr<Slot> BottomRight() const { return GetRelative(Render::Vector2Int{1, -1}); }
    std::shared_ptr<Slot> Bottom() const { return GetRelative(Render::Vector2Int{0, -1}); }
    std::shared_ptr<Slot> BottomLeft() const { return GetRelative(Render::Vector2Int{-1, -1}); }
    std::shared_ptr<Slot> Left() const { return GetRelative(Render::Vector2Int{-1, 0}); }
    std::shared_ptr<Slot> TopLeft() const { return GetRelative(Render::Vector2Int{-1, 1}); }
    // The cell behind an emitter, opposite to its launch direction.
    std::shared_ptr<Slot> GetGhostSlot() const;
    // The first cell met walking from here in steps of `direction`; water cells are stepped over with
    // `ignoreWater`. None once the walk leaves the board, and none for a zero step, which would never end.
    std::shared_ptr<Slot> GetNearest(Render::Vector2Int direction, bool ignoreWater) const;

    bool IsTop() const { return Top() == nullptr; }
    bool IsEmpty() const { return Element == nullptr && Floor == nullptr; }

    bool Locked() const { return _lockingCounter > 0; }
    void Lock() { ++_lockingCounter; }
    void Release() { --_lockingCounter; }

    bool LockedForFall() const { return _fallLockingCounter > 0 || _fallLockingTime > 0; }
    void LockFall() { ++_fallLockingCounter; }
    void ReleaseFall() { --_fallLockingCounter; }
    // Holds falling out of this cell back for at least `time` seconds.
    void LockFall(float time);
    void TakeLockingTime(float time);

    // Setting none leaves the old piece pointing here.
    void SetElement(std::shared_ptr<IElement> element);
    void SetFloor(std::shared_ptr<IFloor> floor);
    void SwapElement(Slot& other);

    void UpdateSideNodes();
    // Open sides in the order Down, Left, Up, Right, ghost cells after the others.
    void UpdateExitNodes();

private:
    float _fallLockingTime = 0;  // seconds
    int _fallLockingCounter = 0;
    int _lockingCounter = 0;
};

}  // namespace Tidewell::Game
