/*
 * Gathers the bombs, jokers and police on the board and fires exactly one of two signals: explode
 * or process matches.
 */
#include "board/Turn/ProcessBoostersCommand.h"

#include "board/Elements/Pieces/Bomb.h"
#include "board/Elements/Pieces/Joker.h"
#include "board/Elements/Pieces/Police.h"

#include <algorithm>

namespace Tidewell::Game {

void ProcessBoostersCommand::Execute() {
    std::vector<ElementPtr> boosters;
    for (const auto& slot : *_game.Field) {
        const auto& element = slot ? slot->Element : nullptr;
        if (std::dynamic_pointer_cast<Bomb>(element) || std::dynamic_pointer_cast<Joker>(element) ||
            std::dynamic_pointer_cast<Police>(element))
            boosters.push_back(element);
    }
    // An empty list also leads to the matches. One booster not yet removed is enough to send the
    // whole list, removed ones included.
    if (std::any_of(boosters.begin(), boosters.end(), [](const ElementPtr& booster) { return !booster->Removed(); })) {
        _explode->Fire(boosters);
    } else {
        _processMatches->Fire();
    }
}

}  // namespace Tidewell::Game
