#pragma once
// The store's window layouts, for the window list of every scene that sells (the lobby and the game
// scene add them to WindowsInstaller::CommonWindowLayouts()).
#include <string>
#include <vector>

namespace Tidewell::Purchasing {

class StoreWindowLayouts {
public:
    static const std::vector<std::string>& List();
};

}  // namespace Tidewell::Purchasing
