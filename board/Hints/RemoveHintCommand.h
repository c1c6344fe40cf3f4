#pragma once
// The removal of a hint copy: its view plays the removal of the piece it previews, and then it leaves its
// cell. A hint copy is no real piece: its removal asks no piece rule, changes no piece state, scores
// nothing, touches no counter and is no removal a goal counts.
#include "board/BoardSignals.h"
#include "board/Motion/CommandLife.h"
#include "platform/inject/Inject.h"
#include "platform/render/Vector2.h"

#include <memory>

namespace Tidewell::Game {

class RemoveHintCommand {
public:
    // A hint police drives to the centre of cell (1, 4) in the board's local space, wherever it stands.
    static constexpr Render::Vector2 PoliceEnd{1 * 0.78F + 0.39F, 4 * 0.78F + 0.39F};

    INJECT(RemoveHintCommand(std::shared_ptr<ElementRemovingSignal> elementRemoving,
                             std::shared_ptr<BombElementRemovingSignal> bombElementRemoving,
                             std::shared_ptr<JokerElementRemovingSignal> jokerElementRemoving,
                             std::shared_ptr<PoliceElementRemovingSignal> policeElementRemoving))
        : _elementRemoving(std::move(elementRemoving)), _bombElementRemoving(std::move(bombElementRemoving)),
          _jokerElementRemoving(std::move(jokerElementRemoving)),
          _policeElementRemoving(std::move(policeElementRemoving)) {}

    void Execute(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options);
    // The view has played the removal: the copy leaves its cell. `nextStateSpawn` is not called.
    static void OnElementRemoved(const std::shared_ptr<IElement>& element, const RemoveElementOptions& options,
                                 const Action& nextStateSpawn);

private:
    std::shared_ptr<ElementRemovingSignal> _elementRemoving;
    std::shared_ptr<BombElementRemovingSignal> _bombElementRemoving;
    std::shared_ptr<JokerElementRemovingSignal> _jokerElementRemoving;
    std::shared_ptr<PoliceElementRemovingSignal> _policeElementRemoving;
    CommandLife _life;
};

}  // namespace Tidewell::Game
