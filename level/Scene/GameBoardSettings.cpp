/*
 * Registers GameBoardSettings with the UI component registry during static initialisation.
 */
#include "level/Scene/GameBoardSettings.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<GameBoardSettings> registration;
}  // namespace

}  // namespace Tidewell::Game
