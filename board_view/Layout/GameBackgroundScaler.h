#pragma once
// Keeps the game scene's background image sized to its canvas: whenever the main camera's aspect ratio is
// not the canvas scaler's reference aspect, the image takes the canvas rectangle's size delta; a routine
// on its own node checks every frame whether the full-screen state or the aspect ratio changed, and fixes
// the background again when either did. Disabling the component stops the routine.
// Settings (layout data): _backgroundImage (a RectTransform). The canvas rectangle and scaler are the node's.
#include "platform/engine/Component.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/json/Fields.h"
#include "platform/ui/ComponentRef.h"

namespace Render {
class Camera;
}

namespace UI {
class RectTransform;
class CanvasScaler;
}  // namespace UI

namespace Tidewell::Game {

class GameBackgroundScaler : public Engine::Component {
public:
    JSON_FIELDS(_backgroundImage)

    void SetBackgroundImage(UI::RectTransform* image) { _backgroundImage.Set(image); }
    void FixBackground();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    float CameraAspect();
    static bool Fullscreen();

    UI::ComponentRef<UI::RectTransform> _backgroundImage;
    UI::RectTransform* _canvasRect = nullptr;
    UI::CanvasScaler* _canvasScaler = nullptr;
    Render::Camera* _mainCamera = nullptr;
    float _lastAspectRatio = 0;
    bool _lastScreenMode = false;
    Engine::RoutineHandle _watch;
};

}  // namespace Tidewell::Game
