/*
 * Places a chip in a three-column grid by its index and draws its colour's sprite on a child node.
 * A chip made in code needs CopySettings before Initialize, which takes the sprite name from
 * _chips. EnsureRenderer is repeated before each use and does nothing once the renderer exists.
 */
#include "board_view/Pieces/ContainerChipView.h"

#include "board_view/Pieces/PieceArt.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ContainerChipView> registration;

}  // namespace

void ContainerChipView::Awake() { EnsureRenderer(); }

void ContainerChipView::EnsureRenderer() {
    if (_renderer.Get() != nullptr) return;
    Engine::Node& node = GetNode().CreateChild("Picture");
    _renderer = node.AddComponent<Render::SpriteRenderer>();
}

void ContainerChipView::CopySettings(const ContainerChipView& from) {
    _chips = from._chips;
    _pictureScale = from._pictureScale;
}

void ContainerChipView::Initialize(ElementColor color, int index) {
    EnsureRenderer();
    Engine::Node& node = _transform.Get() != nullptr ? *_transform.Get() : GetNode();
    // Rows of three: the column and the row, counted from the top.
    const int column = index % 3;
    const int row = index / 3;
    // Index 4 is column 1, row 1, which gives x = 0 and y = −0.25.
    const float x = static_cast<float>(column) * 0.5F - 0.5F;
    const float y = 0.25F - 0.5F * static_cast<float>(row);
    // The offset is added to the current position, so a second Initialize would shift the chip
    // again.
    node.SetLocalPosition(node.LocalPosition() + Engine::Vector3{x, y, 0});
    node.SetLocalScale(Engine::Vector3::One() * 0.85F);
    const auto value = static_cast<std::size_t>(color);
    if (value >= _chips.size()) throw std::logic_error("Unknown element type");
    _renderer.Get()->GetNode().SetLocalScale(Engine::Vector3::One() * _pictureScale);
    _renderer.Get()->SetSprite(PieceArt::Sprite(_chips[value]));
}

void ContainerChipView::UpdateLayer(int layer) {
    EnsureRenderer();
    // One above the given layer, so the picture lies over the container's sprite.
    _renderer.Get()->SetSortingOrder(layer + 1);
}

}  // namespace Tidewell::Game
