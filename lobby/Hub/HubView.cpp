/*
 * Keeps the hub's separate world in step with the view and turns taps into walks of the avatar.
 * Once Awake has moved that world out from under the view, showing, hiding and destroying no
 * longer reach it through the node tree, so the view passes each of them on by hand.
 */
#include "lobby/Hub/HubView.h"

#include "platform/engine/Vector3.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/PointerEventData.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<HubView> registration;
}  // namespace

void HubView::Awake() {
    Engine::Node* world = _world.Get();
    if (world == nullptr) return;
    // Out of the interface canvas, so its canvas is a root drawn through the hub's camera.
    world->SetParent(nullptr, false);
    auto* camera = world->GetComponentInChildren<Render::Camera>(true);
    // Only canvases on the world's direct children get the camera; one nested deeper is left as it
    // is.
    for (Engine::Node* child : world->Children()) {
        if (auto* canvas = child->GetComponent<UI::Canvas>(); canvas != nullptr && camera != nullptr)
            canvas->SetWorldCamera(camera);
    }
}

void HubView::OnEnable() {
    if (Engine::Node* world = _world.Get()) world->SetActive(true);
}

void HubView::OnDisable() {
    if (Engine::Node* world = _world.Get()) world->SetActive(false);
}

void HubView::OnDestroy() {
    // No longer a child, the world would outlive the view without this.
    if (Engine::Node* world = _world.Get()) Engine::Destroy(*world);
}

Render::Vector2 HubView::ScreenToWorld(Render::Vector2 screen) {
    const Render::Camera* camera = Render::Camera::Main();
    if (camera == nullptr) return screen;
    const Engine::Vector3 world = camera->ScreenToWorld(screen);
    return {world.x, world.y};
}

void HubView::OnPointerClick(UI::PointerEventData& eventData) {
    PlayerLobbyController* avatar = _playerLobbyController.Get();
    if (avatar == nullptr) return;
    avatar->Move(ScreenToWorld(eventData.position));
}

}  // namespace Tidewell::Meta
