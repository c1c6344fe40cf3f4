#pragma once
// The lobby's own window layouts (the common and store windows come on top of these).
#include <string>
#include <vector>

namespace Tidewell::Meta {

const std::vector<std::string>& LobbyWindowLayouts();

}  // namespace Tidewell::Meta
