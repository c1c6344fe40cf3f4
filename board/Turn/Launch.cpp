/*
 * Builds booster pieces and starts a piece moving from an emitter's cell.
 */
#include "board/Turn/Launch.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"

namespace Tidewell::Game::Launch {

// Joker is also the fallback: a value matching no case ends up there too.
std::shared_ptr<IElement> MakeBooster(BoosterType type, bool hint) {
    switch (type) {
        case BoosterType::Police:
            return std::make_shared<Police>(ElementDirection::Down, hint);
        case BoosterType::Bomb:
            return std::make_shared<Bomb>(ElementDirection::Down, hint);
        case BoosterType::Joker:
            break;
    }
    return std::make_shared<Joker>(ElementDirection::Down, hint);
}

void PutOnItsWay(Slot& emitter, const std::shared_ptr<IElement>& piece, ElementEmitSignal& elementEmit,
                 std::function<void()> onComplete) {
    emitter.SetElement(piece);
    // Replaces the Down a booster was built with. The piece is placed, turned and moving before
    // the signal fires, so listeners see its final state.
    piece->ChangeDirection(emitter.EmitDirection);
    piece->Move();
    elementEmit.Fire(piece, true, std::move(onComplete));
}

}  // namespace Tidewell::Game::Launch
