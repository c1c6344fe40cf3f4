#pragma once
// The hub screen of the lobby: a tap on its area walks the avatar to the point under the finger.
// The screen panel places it in the lobby's interface canvas, whose world is the screen in pixels: no
// good for bodies, whose sizes and speeds would change with the screen. So the hub's characters live in
// a world of their own, `_world`: a camera and a canvas drawn through it, where one world unit is 100
// canvas units on every screen and colliders are sized in world units. The view takes that world out
// to the scene's roots when it is created and shows it while the view is shown; the world draws under
// the lobby's canvas, so the hub's own area is left transparent. A tap becomes a world point through
// the main camera, which is the hub's while it is shown.
#include "core/Views/View.h"
#include "lobby/Hub/PlayerLobbyController.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/EventHandlers.h"

namespace Tidewell::Meta {

class HubView : public View, public UI::IPointerClickHandler {
public:
    void InitializeByMediator() {}

    void OnPointerClick(UI::PointerEventData& eventData) override;
    // The world point under a screen point (target pixels), through the main camera; the point
    // itself when there is no camera.
    static Render::Vector2 ScreenToWorld(Render::Vector2 screen);

    PlayerLobbyController* Avatar() const { return _playerLobbyController.Get(); }
    Engine::Node* World() const { return _world.Get(); }

    JSON_FIELDS(_playerLobbyController, _world)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    UI::LayoutMember<PlayerLobbyController> _playerLobbyController;
    UI::LayoutMember<Engine::Node> _world;
};

}  // namespace Tidewell::Meta
