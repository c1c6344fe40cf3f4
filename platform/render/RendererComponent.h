#pragma once
// The base of the components that draw a node in the world (SpriteRenderer, MeshRenderer,
// LineRenderer, TextRenderer): a sorting layer and an order inside it. Each frame the render system
// asks every enabled one on an active node of a loaded (or the persistent) scene to Submit, once per
// camera, nodes depth first, so among equal keys parents draw before children and earlier siblings
// first.
#include "platform/engine/Component.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SortingLayers.h"

#include <string>
#include <string_view>

namespace Render {

class RendererComponent : public Engine::Component {
public:
    int SortingLayerId() const { return _layer; }
    void SetSortingLayerId(int id) { _layer = id; }
    const std::string& SortingLayerName() const { return SortingLayers::NameOf(_layer); }
    // An unknown name draws in "Default" (logged).
    void SetSortingLayerName(std::string_view name) { _layer = SortingLayers::IdOf(name); }
    int SortingOrder() const { return _order; }
    void SetSortingOrder(int order) { _order = order; }
    DrawOrder Order() const { return {_layer, _order}; }

    virtual void Submit(DrawContext& context) = 0;

private:
    int _layer = SortingLayers::DefaultId;
    int _order = 0;
};

}  // namespace Render
