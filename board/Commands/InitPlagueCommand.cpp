/*
 * Raises the plague flag at the first Plague found, looking through decorators to the piece
 * inside.
 */
#include "board/Commands/InitPlagueCommand.h"

#include "board/Elements/Base/IDecorator.h"
#include "board/Elements/Pieces/Plague.h"

namespace Tidewell::Game {

void InitPlagueCommand::Execute() {
    for (const auto& slot : *_game.Field) {
        if (!slot) continue;
        auto element = slot->Element;
        if (const auto decorator = std::dynamic_pointer_cast<IDecorator>(element))
            element = decorator->GetPrimaryElement();
        // A decorator around nothing leaves element null here, and the cast then counts it as no
        // plague.
        if (dynamic_cast<const Plague*>(element.get()) == nullptr) continue;
        _game.ContainsPlagueMechanics = true;
        return;
    }
}

}  // namespace Tidewell::Game
