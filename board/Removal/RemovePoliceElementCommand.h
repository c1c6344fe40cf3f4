#pragma once
// The police's removal: it drives along its line and hits every cell of its whole row (moving left or
// right) or column at once. The cells it hits are held against falling until it has left the board.
#include "board/Removal/RemoveElementCommand.h"
#include "platform/render/Vector2.h"

#include <memory>
#include <vector>

namespace Tidewell::Game {

class RemovePoliceElementGuard {
public:
    // A police that is no hint copy.
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

class RemovePoliceElementCommand : public RemoveElementCommand {
public:
    INJECT(RemovePoliceElementCommand(std::shared_ptr<RemovalServices> services, std::shared_ptr<HitSlotSignal> hitSlot,
                                      std::shared_ptr<PoliceElementRemovingSignal> policeElementRemoving))
        : RemoveElementCommand(std::move(services)), _hitSlot(std::move(hitSlot)),
          _policeElementRemoving(std::move(policeElementRemoving)) {}

    static Render::Vector2 ToWorldCoords(Render::Vector2Int cell);
    static Render::Vector2Int ToGridCoords(Render::Vector2 position);
    // The unit vector the police drives along from `from` to `to`; its own direction when the two are one
    // point (a police already at the end of its line), so the drive never divides by a zero length.
    static Render::Vector2 DriveDirection(ElementDirection direction, Render::Vector2 from, Render::Vector2 to);

    // The farthest cell of its line in its direction that is no ghost cell, as a world position; cell (0, 0)
    // for a police without direction.
    Render::Vector2 GetEndPosition(const Police& police) const;
    // The cells of its whole row or column, in increasing order, that hold an element or a floor.
    std::vector<std::shared_ptr<Slot>> GetAffectedSlots(const Police& police) const;

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;

private:
    void OnWaveExplode(const std::shared_ptr<Police>& police, std::vector<std::shared_ptr<Slot>>& locked);
    void OnPoliceElementRemoved(const std::vector<std::shared_ptr<Slot>>& locked, const std::shared_ptr<Slot>& endSlot,
                                const std::shared_ptr<Police>& police, const RemoveElementOptions& options);

    std::shared_ptr<HitSlotSignal> _hitSlot;
    std::shared_ptr<PoliceElementRemovingSignal> _policeElementRemoving;
};

}  // namespace Tidewell::Game
