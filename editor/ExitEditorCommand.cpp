/*
 * Quits the running application; with no current runtime the command does nothing.
 */
#include "editor/ExitEditorCommand.h"

#include "platform/engine/Runtime.h"

namespace Tidewell::LevelEditor {

void ExitEditorCommand::Execute() {
    if (Engine::Runtime* runtime = Engine::Runtime::Current()) runtime->Quit();
}

}  // namespace Tidewell::LevelEditor
