#pragma once
// What the two container removals share. A container is a core on its top-left cell with three fillers to
// its right, below and below-right; the core lists the chip colours it still wants. A side hit from a chip of
// a listed colour takes that colour off the list, at most one colour per match for each of the two removal
// commands, and replaces the core and its fillers by new ones; the hit that empties the list takes the whole
// container off the board. Any other hit leaves the list alone, and the common removal that runs after this
// one decides what becomes of the piece that was hit. These removals are not counted among the move's
// removals: they let the board fall when the move has none left.
#include "board/Elements/Pieces/ColoredElement.h"
#include "board/Removal/RemoveElementCommand.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Tidewell::Game {

template <class Core, class Dummy>
class ContainerRemoval : public RemoveElementCommand {
public:
    explicit ContainerRemoval(std::shared_ptr<RemovalServices> services) : RemoveElementCommand(std::move(services)) {}

    // The core of a filler's container: on its left, top-left or top.
    static std::shared_ptr<Core> FindCore(const std::shared_ptr<Slot>& slot) {
        if (!slot) return nullptr;
        for (const auto& cell : {slot->Left(), slot->TopLeft(), slot->Top()}) {
            if (auto core = cell ? std::dynamic_pointer_cast<Core>(cell->Element) : nullptr) return core;
        }
        return nullptr;
    }

protected:
    // The list has just lost a colour; the random kind deals the rest anew.
    virtual void OnColorTaken(Core& core) = 0;

    void InternalExecute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options) override {
        auto core = std::dynamic_pointer_cast<Core>(element);
        if (!core) core = FindCore(element->GetSlot());
        // A filler without its core has no list to take from: the common removal alone decides.
        if (!core || !core->Colors) return;
        const bool fresh = !options.MatchID || options.MatchID->empty() ||
                           std::find(_usedMatches.begin(), _usedMatches.end(), *options.MatchID) == _usedMatches.end();
        const auto* recoil = dynamic_cast<const ColoredElement*>(options.RecoilSource.get());
        auto& colors = *core->Colors;
        const auto wanted = recoil != nullptr ? std::find(colors.begin(), colors.end(), recoil->Color) : colors.end();
        if (!fresh || wanted == colors.end()) return;
        if (options.MatchID && !options.MatchID->empty()) _usedMatches.push_back(*options.MatchID);
        colors.erase(wanted);
        OnColorTaken(*core);

        core->Remove();
        const auto nextState = SpawnNextState(core, options);
        Services().elementRemoving->Fire(
            core, true, options, _life.Guard([this, core, options] { OnElementRemoved(core, options, nullptr); }));
        ShowNextState(nextState);
        RemoveDummies(core, options);
    }

    // Ends a piece's removal without counting it; the board falls at once when the move has no removal left.
    void OnElementRemoved(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options,
                          const Action& nextStateSpawn) override {
        const auto slot = element->GetSlot();
        Services().nodeRemoved->Fire(element, slot, options);
        if (slot && slot->Element == element) slot->SetElement(nullptr);
        element->Dispose();
        if (nextStateSpawn) nextStateSpawn();
        if (GameRecord().MoveRemovals == 0) Services().fallField->Fire();
    }

private:
    // As the common one, except that every hit leaves a next state when the piece has one.
    static std::shared_ptr<IElement> SpawnNextState(const std::shared_ptr<IElement>& element,
                                                    const RemoveElementOptions& options) {
        auto nextState = element->NextState(options);
        if (!nextState) return nullptr;
        if (const auto slot = element->GetSlot()) slot->SetElement(nextState);
        nextState->Catch();
        return nextState;
    }

    // The new piece's view is made at once, beside the old one's removal.
    void ShowNextState(const std::shared_ptr<IElement>& nextState) {
        if (!nextState) return;
        Services().elementSpawn->Fire(nextState, false, _life.Guard([nextState] { nextState->Release(); }));
    }

    // The fillers go with every hit the core takes; once the list is empty they vanish with it.
    void RemoveDummies(const std::shared_ptr<Core>& core, const RemoveElementOptions& options) {
        const auto slot = core->GetSlot();
        if (!slot) return;
        auto copy = options;
        if (core->Colors->empty()) copy.Disappear = true;
        std::vector<std::shared_ptr<IElement>> fillers;
        for (const auto& cell : {slot->Right(), slot->Bottom(), slot->BottomRight()}) {
            if (cell && std::dynamic_pointer_cast<Dummy>(cell->Element)) fillers.push_back(cell->Element);
        }
        for (const auto& filler : fillers) filler->Remove();
        std::vector<std::shared_ptr<IElement>> nextStates;
        nextStates.reserve(fillers.size());
        for (const auto& filler : fillers) nextStates.push_back(SpawnNextState(filler, copy));
        for (const auto& filler : fillers) {
            Services().elementRemoving->Fire(
                filler, true, copy, _life.Guard([this, filler, copy] { OnElementRemoved(filler, copy, nullptr); }));
        }
        for (const auto& nextState : nextStates) ShowNextState(nextState);
    }

    // The matches that have given a colour to a container of this kind.
    std::vector<std::string> _usedMatches;
};

}  // namespace Tidewell::Game
