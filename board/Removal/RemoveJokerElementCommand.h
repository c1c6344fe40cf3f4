#pragma once
// The joker's removal: it picks the colour that fits its surroundings best and leaves a plain chip of that
// colour in its cell, moving on in its direction. Caught on a trap cell, the trap step leaves the chip inside
// the trap instead. It scores nothing, hits no neighbour and no floor, and leaves no next state of its own.
#include "board/Queries/Generator.h"
#include "board/Queries/MatchFinder.h"
#include "board/Removal/RemoveElementCommand.h"
#include "core/Random/GameplayRandom.h"

#include <memory>
#include <optional>
#include <vector>

namespace Tidewell::Game {

class RemoveJokerElementGuard {
public:
    // A joker that is no hint copy.
    bool Approve(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) const;
};

class RemoveJokerElementCommand : public RemoveElementCommand {
public:
    INJECT(RemoveJokerElementCommand(std::shared_ptr<RemovalServices> services, Generator& generator,
                                     MatchFinder& matchFinder, GameplayRandom& random,
                                     std::shared_ptr<JokerElementRemovingSignal> jokerElementRemoving,
                                     std::shared_ptr<ElementEmitSignal> elementEmit,
                                     std::shared_ptr<ElementTrapSignal> elementTrap))
        : RemoveElementCommand(std::move(services)), _generator(generator), _matchFinder(matchFinder), _random(random),
          _jokerElementRemoving(std::move(jokerElementRemoving)), _elementEmit(std::move(elementEmit)),
          _elementTrap(std::move(elementTrap)) {}

    // The colour of the chip a joker leaves in `slot` moving in `direction`: the neighbours' colour that
    // would match best, else the colour ahead, else a neighbour's, else the generator's. `random` is the
    // gameplay source, not the generator's seeded one.
    static ElementColor GetChipColor(const std::shared_ptr<Slot>& slot, ElementDirection direction,
                                     Generator& generator, const MatchFinder& matchFinder, Engine::Random& random);
    // The neighbours' colours clockwise from the one ahead, each colour once.
    static std::vector<ElementColor> GetAroundColors(const std::shared_ptr<Slot>& slot, ElementDirection direction);
    // A coloured piece's colour, or that of a coloured piece inside a rope.
    static std::optional<ElementColor> GetAroundColor(const std::shared_ptr<Slot>& slot);

protected:
    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override;

private:
    void OnJokerElementRemoved(const std::shared_ptr<IElement>& joker, std::optional<ElementColor> color,
                               const RemoveElementOptions& options);
    void EmitElement(const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color, ElementDirection direction);
    static void OnElementEmitCompleted(const std::shared_ptr<IElement>& element);

    Generator& _generator;
    MatchFinder& _matchFinder;
    GameplayRandom& _random;
    std::shared_ptr<JokerElementRemovingSignal> _jokerElementRemoving;
    std::shared_ptr<ElementEmitSignal> _elementEmit;
    std::shared_ptr<ElementTrapSignal> _elementTrap;
};

}  // namespace Tidewell::Game
