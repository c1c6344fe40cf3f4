#pragma once
// A car of an escort train: as the head (EscortView) with its own sounds, drawn one above the pieces, and
// it plays "move_exit" paced by its speed when it leaves over the board's edge.
#include "board_view/Obstacles/EscortView.h"
#include "core/Views/ViewFactory.h"

namespace Tidewell::Game {

class EscortDummy;

class EscortDummyView : public EscortView {
public:
    using Factory = ViewFactory<EscortDummyView>;

    static constexpr const char* DestroySoundId = "rock_destroy";
    static constexpr const char* StartMoveSoundId = "star_chips_move";
    static constexpr int CarLayer = 801;

    void Initialize(const EscortDummy& escortDummy, bool hasIdle);

    void Disappear(float velocity) override;

protected:
    const char* StartMoveSound() const override { return StartMoveSoundId; }
    const char* DestroySound() const override { return DestroySoundId; }
};

}  // namespace Tidewell::Game
