#pragma once
// The panels stand on the interface's canvas while the board's positions are in the main camera's world:
// these carry a point from one to the other through the screen. Without a canvas or a camera the two
// spaces are taken as one.
#include "platform/engine/Node.h"
#include "platform/engine/Vector3.h"

namespace Tidewell::Game::BoardSpace {

Engine::Vector3 BoardToUi(const Engine::Node& uiNode, Engine::Vector3 board);
Engine::Vector3 UiToBoard(const Engine::Node& uiNode, Engine::Vector3 ui);

}  // namespace Tidewell::Game::BoardSpace
