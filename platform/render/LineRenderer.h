#pragma once
// Draws a polyline through points in the node's local space (or in world space when asked), with
// widths in world units that run from the start width to the end width, and colours likewise.
#include "platform/render/Color.h"
#include "platform/render/DrawCommands.h"
#include "platform/render/DrawList.h"
#include "platform/render/OrthoProjection.h"
#include "platform/render/RendererComponent.h"
#include "platform/render/Vector2.h"

#include <vector>

namespace Render {

class LineRenderer : public RendererComponent {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points) {
        _points = std::move(points);
        _placed = false;
    }
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world) { _worldSpace = world; }
    void SetWidth(float start, float end) {
        _startWidth = start;
        _endWidth = end;
    }
    float StartWidth() const { return _startWidth; }
    float EndWidth() const { return _endWidth; }
    void SetColors(Color start, Color end) {
        _startColor = start;
        _endColor = end;
    }
    void SetColor(Color color) { SetColors(color, color); }
    Color StartColor() const { return _startColor; }
    Color EndColor() const { return _endColor; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    void Submit(DrawContext& context) override;

private:
    std::vector<Vector2> _points;
    bool _worldSpace = false;
    bool _loop = false;
    float _startWidth = 0.1f;
    float _endWidth = 0.1f;
    Color _startColor = Color::White();
    Color _endColor = Color::White();
    // The last frame's strip: a line that stands still on screen is not built again, nor placed again
    // while its points, its node's placement and the camera stay as they were.
    Engine::Vector3 _origin;
    Engine::Vector3 _xAxis;
    Engine::Vector3 _yAxis;
    OrthoProjection _camera;
    bool _placed = false;
    std::vector<Vector2> _screen;
    LineStyle _builtStyle;
    CheckedMesh _built;
    bool _hasBuilt = false;
};

}  // namespace Render
