#pragma once
// The board's signals in the game scene: the pieces' traffic with their views, the goals, and the steps of
// the move pipeline. Each is the game scene's own instance. Levels as shipped carry no board; a signal is
// here once a command, a view or a test names it, and the rest come with the match board's pipeline.
#include <functional>
#include <memory>
#include <vector>

#include "board/Elements/Base/IElement.h"
#include "board/Elements/Base/INode.h"
#include "board/RemoveElementOptions.h"
#include "board/Slot.h"
#include "board/Tasks/ITask.h"
#include "core/Game/BoosterType.h"
#include "platform/inject/Signal.h"

namespace Tidewell::Game {

using Action = std::function<void()>;
using ElementPtr = std::shared_ptr<IElement>;
using SlotPtr = std::shared_ptr<Slot>;

// Pieces and their views.
class NodeRemovedSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};
class RemoveMarkSignal : public Inject::Signal<ElementPtr> {};
class BoosterApplySignal : public Inject::Signal<BoosterType, SlotPtr, Action, Action> {};

// The goals.
class TaskUpdateSignal : public Inject::Signal<std::shared_ptr<ITask>> {};
class TaskCollectSignal : public Inject::Signal<std::shared_ptr<ITask>, std::shared_ptr<INode>, SlotPtr, Action> {};
class TaskCollectAllSignal
    : public Inject::Signal<std::shared_ptr<ITask>, std::vector<std::shared_ptr<INode>>, std::vector<SlotPtr>, Action> {
};
class UpdateTasksSignal : public Inject::Signal<std::shared_ptr<INode>, SlotPtr, RemoveElementOptions> {};

// A move and the steps of its pipeline.
class RemoveElementSignal : public Inject::Signal<ElementPtr, RemoveElementOptions> {};

}  // namespace Tidewell::Game
