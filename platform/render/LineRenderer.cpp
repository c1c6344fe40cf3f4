/*
 * Projects the line's points to the screen and submits a strip mesh, working through two caches:
 * screen points are redone when the points, placement or camera change, and the mesh is rebuilt
 * when the screen points or the style differ. Fewer than two points draw nothing.
 */
#include "platform/render/LineRenderer.h"

#include "platform/engine/Node.h"

namespace Render {

void LineRenderer::Submit(DrawContext& context) {
    if (_points.size() < 2) return;
    const Engine::Node& node = GetNode();
    // The node's transform is affine: three points of it place every point of the line, rather than a walk up
    // the node's parents for each point.
    const Engine::Vector3 origin = _worldSpace ? Engine::Vector3{} : node.TransformPoint({0, 0, 0});
    // World space uses identity axes, so a switch of space that moves the line shows up in the
    // comparison below.
    const Engine::Vector3 xAxis = _worldSpace ? Engine::Vector3{1, 0, 0} : node.TransformPoint({1, 0, 0}) - origin;
    const Engine::Vector3 yAxis = _worldSpace ? Engine::Vector3{0, 1, 0} : node.TransformPoint({0, 1, 0}) - origin;
    bool same =
        _hasBuilt && _placed && origin == _origin && xAxis == _xAxis && yAxis == _yAxis && context.camera == _camera;
    if (!same) {
        // From here same is about the screen points: a node and camera that move together can
        // still reuse the mesh.
        same = _hasBuilt && _screen.size() == _points.size();
        _screen.resize(_points.size());
        for (std::size_t i = 0; i < _points.size(); ++i) {
            const Engine::Vector3 world = origin + xAxis * _points[i].x + yAxis * _points[i].y;
            const Vector2 point = context.camera.WorldToScreen(world);
            // Compared before the old point is overwritten.
            same = same && _screen[i] == point;
            _screen[i] = point;
        }
        _origin = origin;
        _xAxis = xAxis;
        _yAxis = yAxis;
        _camera = context.camera;
        _placed = true;
    }
    const float pixels = context.camera.PixelsPerUnit();
    const LineStyle style{_startWidth * pixels, _endWidth * pixels, _startColor, _endColor, _loop};
    if (!same || !(style == _builtStyle)) {
        _built = DrawList::Check(DrawList::LineMesh(_screen, style));
        _builtStyle = style;
        _hasBuilt = true;
    }
    context.list.Mesh(Order(), _built);
}

}  // namespace Render
