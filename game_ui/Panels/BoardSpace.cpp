/*
 * Converts points between the board's world and the interface canvas by way of screen coordinates.
 * Canvas and camera are looked up on each call, so no reference to either is kept between calls.
 */
#include "game_ui/Panels/BoardSpace.h"

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace Tidewell::Game::BoardSpace {

Engine::Vector3 BoardToUi(const Engine::Node& uiNode, Engine::Vector3 board) {
    const UI::Canvas* canvas = uiNode.GetComponentInParent<UI::Canvas>(true);
    const Render::Camera* camera = Render::Camera::Main();
    // The point comes back unchanged, its z included, whereas a converted point has z 0.
    if (canvas == nullptr || camera == nullptr) return board;
    Engine::Vector3 ui = canvas->ScreenToWorld(camera->WorldToScreen(board));
    ui.z = 0;
    return ui;
}

Engine::Vector3 UiToBoard(const Engine::Node& uiNode, Engine::Vector3 ui) {
    const UI::Canvas* canvas = uiNode.GetComponentInParent<UI::Canvas>(true);
    const Render::Camera* camera = Render::Camera::Main();
    if (canvas == nullptr || camera == nullptr) return ui;
    Engine::Vector3 board = camera->ScreenToWorld(canvas->WorldToScreen(ui));
    board.z = 0;
    return board;
}

}  // namespace Tidewell::Game::BoardSpace
