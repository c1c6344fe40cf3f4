/*
 * Turns a joker into a chip. InternalExecute either hands a trapped joker to the trap step or
 * picks a colour and lets the view play the removal. The view's callback then puts the chip in the
 * cell and ends the removal through the base class, which lowers the MoveRemovals count raised at
 * the start. The colour choice is static and works from the slot, the direction and the sources
 * passed in.
 */
#include "board/Removal/RemoveJokerElementCommand.h"

#include "board/Elements/Decorators/BoxDecorator.h"
#include "board/Elements/Decorators/DirtDecorator.h"
#include "board/Elements/Decorators/RopeDecorator.h"
#include "board/Elements/Pieces/Buoy.h"
#include "board/Elements/Pieces/Chip.h"
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Elements/Pieces/Joker.h"

#include <algorithm>
#include <utility>

namespace Tidewell::Game {

namespace {

// An empty pointer fails the cast and gives no colour, so callers need not check the cell's piece
// first.
std::optional<ElementColor> RopedColor(const std::shared_ptr<IElement>& element) {
    const auto* rope = dynamic_cast<const RopeDecorator*>(element.get());
    if (rope == nullptr) return std::nullopt;
    if (const auto* colored = dynamic_cast<const ColoredElement*>(rope->GetElement().get())) return colored->Color;
    return std::nullopt;
}

}  // namespace

bool RemoveJokerElementGuard::Approve(const std::shared_ptr<IElement>& element,
                                      const RemoveElementOptions& /*options*/) const {
    const auto* joker = dynamic_cast<const Joker*>(element.get());
    return joker != nullptr && !joker->Hint;
}

void RemoveJokerElementCommand::InternalExecute(const std::shared_ptr<IElement>& element,
                                                const RemoveElementOptions& options) {
    const auto joker = std::dynamic_pointer_cast<Joker>(element);
    if (!joker) return;
    const auto slot = joker->GetSlot();
    joker->Remove();
    ++GameRecord().MoveRemovals;

    // Caught in a trap: the trap step leaves the chip inside the trap and ends this removal.
    if (slot && (slot->TrapLock || slot->TrapSleep)) {
        slot->LockFall();
        std::shared_ptr<IDecorator> trap;
        // TrapLock wins when both flags are set: the trap is then a rope, not dirt.
        if (slot->TrapLock) trap = std::make_shared<RopeDecorator>(1, true);
        else trap = std::make_shared<DirtDecorator>(true);
        _elementTrap->Fire(joker, trap);
        return;
    }

    // Picked once, before the view starts, and carried in the callback, so the view and the
    // emitted chip share one colour even if the neighbours change meanwhile. It stays empty for a
    // disappearance or a joker without a cell.
    std::optional<ElementColor> color;
    if (!options.Disappear && slot)
        color = GetChipColor(slot, joker->GetDirection(), _generator, _matchFinder, _random);
    _jokerElementRemoving->Fire(joker, color, options.Disappear, _life.Guard([this, joker, color, options] {
        OnJokerElementRemoved(joker, color, options);
    }));
}

void RemoveJokerElementCommand::OnJokerElementRemoved(const std::shared_ptr<IElement>& joker,
                                                      std::optional<ElementColor> color,
                                                      const RemoveElementOptions& options) {
    // The chip has to take the cell first: OnElementRemoved clears the cell only if the joker is
    // still in it, and its countdown may schedule the fall.
    EmitElement(joker->GetSlot(), color, joker->GetDirection());
    OnElementRemoved(joker, options, {});
}

void RemoveJokerElementCommand::EmitElement(const std::shared_ptr<Slot>& slot, std::optional<ElementColor> color,
                                            ElementDirection direction) {
    // Over the board's edge, or vanishing, the joker leaves no chip: there is no colour to give one.
    if (!slot || slot->Ghost || !color) return;
    const auto chip = std::make_shared<Chip>(direction, *color, false, false);
    slot->SetElement(chip);
    // Move() marks the start of the chip's movement; OnElementEmitCompleted reports its end when
    // the view calls back.
    chip->Move();
    _elementEmit->Fire(chip, true, _life.Guard([chip] { OnElementEmitCompleted(chip); }));
}

void RemoveJokerElementCommand::OnElementEmitCompleted(const std::shared_ptr<IElement>& element) {
    element->NotifyMoveCompleted();
}

ElementColor RemoveJokerElementCommand::GetChipColor(const std::shared_ptr<Slot>& slot, ElementDirection direction,
                                                     Generator& generator, const MatchFinder& matchFinder,
                                                     Engine::Random& random) {
    const auto candidates = GetAroundColors(slot, direction);
    std::vector<std::pair<ElementColor, int>> scored;
    for (const auto color : candidates) scored.emplace_back(color, matchFinder.GetPossibleMatches(slot, color));
    // The sort is stable, so equal scores keep the clockwise order from the cell ahead. With
    // scores 2, 3 and 3 the second candidate wins, not the third.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& left, const auto& right) { return left.second > right.second; });
    // A best score of 1 or 0 is not enough; the choice then falls to the cell ahead.
    if (!scored.empty() && scored.front().second > 1) return scored.front().first;

    const auto ahead = slot->GetRelative(direction);
    if (ahead) {
        // Only a chip or a roped coloured piece decides here; another coloured piece ahead still
        // counts as one of the candidates below.
        if (const auto* chip = dynamic_cast<const Chip*>(ahead->Element.get())) return chip->Color;
        if (const auto roped = RopedColor(ahead->Element)) return *roped;
    }
    if (!candidates.empty()) {
        // The last of two or more candidates is never drawn.
        const auto count = static_cast<int>(candidates.size());
        return candidates[static_cast<std::size_t>(random.Range(0, count - 1))];
    }
    // Reached only when no neighbour gave a colour. A buoy or box ahead may have one of its own,
    // and the generator decides if it has none.
    if (!ahead) return generator.GetRandomMappedColor();
    if (const auto* buoy = dynamic_cast<const Buoy*>(ahead->Element.get()); buoy && buoy->Color) return *buoy->Color;
    if (const auto* box = dynamic_cast<const BoxDecorator*>(ahead->Element.get()); box && box->Color)
        return *box->Color;
    return generator.GetRandomMappedColor();
}

std::vector<ElementColor> RemoveJokerElementCommand::GetAroundColors(const std::shared_ptr<Slot>& slot,
                                                                     ElementDirection direction) {
    // The order matters beyond the list itself, because GetChipColor settles ties by it. For Down
    // it runs bottom, left, top, right; a joker without direction is treated as facing right.
    std::shared_ptr<Slot> around[4];
    switch (direction) {
        case ElementDirection::Down:
            around[0] = slot->Bottom(), around[1] = slot->Left(), around[2] = slot->Top(), around[3] = slot->Right();
            break;
        case ElementDirection::Left:
            around[0] = slot->Left(), around[1] = slot->Top(), around[2] = slot->Right(), around[3] = slot->Bottom();
            break;
        case ElementDirection::Up:
            around[0] = slot->Top(), around[1] = slot->Right(), around[2] = slot->Bottom(), around[3] = slot->Left();
            break;
        case ElementDirection::Right:
        case ElementDirection::None:
            around[0] = slot->Right(), around[1] = slot->Bottom(), around[2] = slot->Left(), around[3] = slot->Top();
            break;
    }
    std::vector<ElementColor> colors;
    for (const auto& neighbour : around) {
        if (!neighbour) continue;
        const auto color = GetAroundColor(neighbour);
        // Keeps the first place of a repeated colour: neighbours A, B, A, C give A, B, C.
        if (color && std::find(colors.begin(), colors.end(), *color) == colors.end()) colors.push_back(*color);
    }
    return colors;
}

std::optional<ElementColor> RemoveJokerElementCommand::GetAroundColor(const std::shared_ptr<Slot>& slot) {
    if (!slot || !slot->Element) return std::nullopt;
    if (const auto* colored = dynamic_cast<const ColoredElement*>(slot->Element.get())) return colored->Color;
    return RopedColor(slot->Element);
}

}  // namespace Tidewell::Game
