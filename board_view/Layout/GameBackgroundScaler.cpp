/*
 * Fits a background image once at the start and again whenever the screen changes. Awake looks up
 * the canvas components, Start does the first fit and then launches the watching routine.
 * FixBackground both applies the size and records the screen mode and aspect the routine compares
 * with, so a call from outside also counts as the latest fit.
 */
#include "board_view/Layout/GameBackgroundScaler.h"

#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

#include <cmath>
#include <limits>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<GameBackgroundScaler> registration;

}  // namespace

void GameBackgroundScaler::Awake() {
    _canvasRect = GetNode().GetComponent<UI::RectTransform>();
    _canvasScaler = GetNode().GetComponent<UI::CanvasScaler>();
}

void GameBackgroundScaler::Start() {
    FixBackground();
    // The lambda takes the component as a parameter because a coroutine copies its parameters into
    // its frame, while captures would die with the temporary lambda at the end of this statement.
    _watch = StartRoutine([](GameBackgroundScaler* self) -> Engine::Routine {
        while (true) {
            co_await Engine::WaitFrame{};
            if (Fullscreen() != self->_lastScreenMode || self->CameraAspect() != self->_lastAspectRatio) {
                self->FixBackground();
            }
        }
    }(this));
}

void GameBackgroundScaler::OnDisable() { StopRoutine(_watch); }

bool GameBackgroundScaler::Fullscreen() {
    Render::Graphics* graphics = Render::Graphics::Current();
    return graphics != nullptr && graphics->GetRenderer().IsFullscreen();
}

float GameBackgroundScaler::CameraAspect() {
    // The cached camera is fetched again once it is gone or off.
    if (_mainCamera == nullptr || !_mainCamera->IsActiveAndEnabled()) _mainCamera = Render::Camera::Main();
    return _mainCamera != nullptr ? _mainCamera->Aspect() : 0;
}

void GameBackgroundScaler::FixBackground() {
    const float aspect = CameraAspect();
    if (_canvasScaler != nullptr && _canvasRect != nullptr && _backgroundImage.Get() != nullptr) {
        const Render::Vector2 reference = _canvasScaler->ReferenceResolution();
        const float referenceAspect = reference.y != 0 ? reference.x / reference.y : 0;
        // denorm_min is the smallest positive float, so in practice this tests for inequality:
        // 0.75 against 0.75 skips the resize, 0.75 against 0.76 makes it.
        if (std::abs(aspect - referenceAspect) > std::numeric_limits<float>::denorm_min()) {
            _backgroundImage->SetSizeDelta(_canvasRect->SizeDelta());
        }
    }
    // Recorded even when nothing was resized; otherwise, after a change, the routine would come
    // back here every frame.
    _lastScreenMode = Fullscreen();
    _lastAspectRatio = aspect;
}

}  // namespace Tidewell::Game
