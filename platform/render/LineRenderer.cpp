#include "platform/render/LineRenderer.h"

#include "platform/engine/Node.h"

namespace Render {

void LineRenderer::Submit(DrawContext& context) {
    if (_points.size() < 2) return;
    const Engine::Node& node = GetNode();
    std::vector<Vector2> screen;
    screen.reserve(_points.size());
    for (Vector2 point : _points) {
        const Engine::Vector3 world =
            _worldSpace ? Engine::Vector3{point.x, point.y, 0} : node.TransformPoint({point.x, point.y, 0});
        screen.push_back(context.camera.WorldToScreen(world));
    }
    const float pixels = context.camera.PixelsPerUnit();
    const LineStyle style{_startWidth * pixels, _endWidth * pixels, _startColor, _endColor, _loop};
    context.list.Line(Order(), screen, style);
}

}  // namespace Render
