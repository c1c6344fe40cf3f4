/*
 * Turns a target in cells into the camera's orthographic size. Awake finds the camera and picks
 * the target; Start, LateUpdate and FitField each store the current aspect in _lastAspect and then
 * call Apply, which works from the stored target and aspect. OrthographicSizeFor does the
 * arithmetic and answers 0 for input it cannot use, which Apply takes as the sign to leave the
 * camera alone.
 */
#include "board_view/Layout/GameCameraScaler.h"

#include "board_view/FieldViewUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/render/Camera.h"
#include "platform/ui/ComponentRegistry.h"

#include <algorithm>
#include <cmath>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<GameCameraScaler> registration;

Render::Vector2 Scaled(Render::Vector2 cells) {
    return {cells.x * FieldViewUtils::TileSize.x, cells.y * FieldViewUtils::TileSize.y};
}

}  // namespace

float GameCameraScaler::OrthographicSizeFor(Render::Vector2 target, double aspect) {
    // Written as !(x > 0) rather than x <= 0 because comparisons with NaN are false, so this form
    // turns NaN away too.
    if (!(aspect > 0) || !std::isfinite(aspect) || !(target.x > 0) || !(target.y > 0) || !std::isfinite(target.x) ||
        !std::isfinite(target.y)) {
        return 0;
    }
    // The larger need wins. A 13 x 13 target at aspect 0.65 needs 13 / 1.3 = 10 for its width and
    // 6.5 for its height, so the size is 10; at aspect 2 the width needs 3.25 and the height
    // decides with 6.5.
    return static_cast<float>(
        std::max(static_cast<double>(target.x) / (2 * aspect), static_cast<double>(target.y) * 0.5));
}

double GameCameraScaler::CurrentAspect() const {
    if (_camera == nullptr) return 0;
    // From the viewport's pixels in double precision, so a 650 × 1000 screen is exactly 0.65.
    const Render::Rect pixels = _camera->Projection().ViewportPixels();
    return pixels.width > 0 && pixels.height > 0
               ? static_cast<double>(pixels.width) / static_cast<double>(pixels.height)
               : 0;
}

void GameCameraScaler::Awake() {
    _camera = GetNode().GetComponent<Render::Camera>();
    const double aspect = CurrentAspect();
    // Without a camera the aspect is 0, so the base target is taken.
    _targetFieldSize = Scaled(aspect >= ShortAspect ? TargetFieldSizeShort : TargetFieldSizeBase);
}

void GameCameraScaler::Start() {
    _lastAspect = CurrentAspect();
    Apply();
}

void GameCameraScaler::LateUpdate() {
    const double aspect = CurrentAspect();
    // In single precision, as the aspect is kept: a step of exactly 0.01 (0.75 to 0.76) is no change.
    if (std::abs(static_cast<float>(aspect) - static_cast<float>(_lastAspect)) > AspectStep) {
        // _lastAspect moves only with a refit, so small steps add up: from 0.75, a frame at 0.755
        // is ignored and a later one at 0.765 is fitted.
        _lastAspect = aspect;
        Apply();
    }
}

bool GameCameraScaler::FitField(Render::Vector2 cells) {
    if (!(cells.x > 0) || !(cells.y > 0) || !std::isfinite(cells.x) || !std::isfinite(cells.y)) {
        if (!_reported) Engine::Log::Error("Unable to fit the camera to a board of {0} x {1} cells", cells.x, cells.y);
        // The flag is shared with Apply: whichever of the two reports first silences the other
        // until a fit succeeds.
        _reported = true;
        return false;
    }
    _targetFieldSize = Scaled(cells);
    _lastAspect = CurrentAspect();
    Apply();
    // True means the target was accepted. While the aspect is 0 the camera's size stays as it was,
    // and LateUpdate fits this target once the aspect changes.
    return true;
}

void GameCameraScaler::Apply() {
    if (_camera == nullptr) return;
    const float size = OrthographicSizeFor(_targetFieldSize, _lastAspect);
    if (size > 0) {
        _camera->SetOrthographicSize(size);
        _reported = false;  // the next unfit target is logged again
        return;
    }
    if (!_reported) {
        Engine::Log::Error("Unable to fit the camera: a target of {0} x {1} at an aspect of {2}", _targetFieldSize.x,
                           _targetFieldSize.y, _lastAspect);
    }
    _reported = true;
}

}  // namespace Tidewell::Game
