#pragma once
// Fits the game camera so that the board fills the screen's width and its height stays in view: the target
// (in cells) is chosen once, when the camera's node is created, by the aspect ratio then (TargetFieldSizeShort
// from 0.65 up, TargetFieldSizeBase below), and the orthographic size is max(target width / (2 × aspect),
// target height / 2) in world units, re-applied after a frame's updates whenever the aspect moved by more
// than 0.01.
// FitField aims at a given board instead (a picture of a level's board). A target with no area, or one that
// is not a number, leaves the camera as it is and is logged once (until a fit succeeds again): a picture of
// nothing, never a size that is not a number.
// Settings (layout data): TargetFieldSizeBase (9.55, 9.55), TargetFieldSizeShort (13, 13), in cells.
#include "platform/engine/Component.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/JsonCodecs.h"

namespace Render {
class Camera;
}

namespace Tidewell::Game {

class GameCameraScaler : public Engine::Component {
public:
    static constexpr double ShortAspect = 0.65;
    static constexpr float AspectStep = 0.01f;

    Render::Vector2 TargetFieldSizeBase{9.55f, 9.55f};
    Render::Vector2 TargetFieldSizeShort{13, 13};

    JSON_FIELDS(TargetFieldSizeBase, TargetFieldSizeShort)

    // The orthographic size that shows `target` world units at `aspect`; 0 when there is no such size (an
    // empty target or screen).
    static float OrthographicSizeFor(Render::Vector2 target, double aspect);
    // Aims at `cells` cells (a board with its margin); false, logged, and the camera unchanged for no area.
    bool FitField(Render::Vector2 cells);

    Render::Vector2 TargetFieldSize() const { return _targetFieldSize; }
    double LastAspect() const { return _lastAspect; }

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    double CurrentAspect() const;
    void Apply();

    Render::Camera* _camera = nullptr;
    Render::Vector2 _targetFieldSize;
    double _lastAspect = 0;
    bool _reported = false;  // an unfit target is logged once until a fit succeeds
};

}  // namespace Tidewell::Game
