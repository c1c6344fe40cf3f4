#pragma once
// The fall has settled: boosters lying on the board go off before any match is looked at. When every
// booster piece on the board is already on its way out, the matches come next.
#include "board/BoardSignals.h"
#include "board/Game.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class ProcessBoostersCommand {
public:
    INJECT(ProcessBoostersCommand(Game& game, std::shared_ptr<ProcessBoosterExplodeSignal> explode,
                                  std::shared_ptr<ProcessMatchesSignal> processMatches))
        : _game(game), _explode(std::move(explode)), _processMatches(std::move(processMatches)) {}

    void Execute();

private:
    Game& _game;
    std::shared_ptr<ProcessBoosterExplodeSignal> _explode;
    std::shared_ptr<ProcessMatchesSignal> _processMatches;
};

// Sets off each booster in turn with default options.
class ExplodeBoostersCommand {
public:
    INJECT(ExplodeBoostersCommand(std::shared_ptr<RemoveElementSignal> removeElement))
        : _removeElement(std::move(removeElement)) {}

    void Execute(const std::vector<ElementPtr>& elements) {
        for (const auto& element : elements) _removeElement->Fire(element, RemoveElementOptions{});
    }

private:
    std::shared_ptr<RemoveElementSignal> _removeElement;
};

}  // namespace Tidewell::Game
