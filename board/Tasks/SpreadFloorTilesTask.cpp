/*
 * Counts each removed spread piece as progress; the test is by class, so subclasses pass too.
 */
#include "board/Tasks/SpreadFloorTilesTask.h"

#include "board/Elements/Pieces/Spread.h"
#include "board/Tasks/TaskNodes.h"

namespace Tidewell::Game {

bool SpreadFloorTilesTask::Validate(const std::shared_ptr<INode>& node, const RemoveElementOptions& /*options*/) {
    return TaskNodes::Is<Spread>(node);
}

}  // namespace Tidewell::Game
