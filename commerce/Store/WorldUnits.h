#pragma once
// The scenes are laid out for an orthographic camera of half-height 5: one "unit" of the store's
// placements (the panel moved aside, the coins' start above a point) is a tenth of the visible height.
// On an overlay canvas, whose world units are pixels, that is the screen's height in pixels / 10.
namespace Engine {
class Node;
}

namespace Tidewell::Purchasing::WorldUnits {

// World units per layout unit where the node is drawn.
float UnitAt(const Engine::Node& node);

}  // namespace Tidewell::Purchasing::WorldUnits
