#pragma once
// A scene's window bindings: BaseWindow::Factory bound to one WindowFactory over the scene's list of window
// layouts, made by the scene's container. A scene with a window manager runs it among its installers:
//     std::vector<std::string> windows = WindowsInstaller::CommonWindowLayouts();
//     windows.push_back("Layouts/Windows/ShopWindow");
//     installers.push_back([&layouts, &scene, windows](Inject::Container& container) {
//         WindowsInstaller::InstallBindings(container, scene, layouts, windows);
//     });
#include <string>
#include <vector>

#include "platform/inject/Container.h"

namespace Engine {
class Scene;
}
namespace UI {
class LayoutLoader;
}

namespace Tidewell {

class WindowsInstaller {
public:
    // The windows every scene can show: alert, confirm, lost connection, info.
    static const std::vector<std::string>& CommonWindowLayouts();

    // The loader and the scene must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                std::vector<std::string> windowLayouts);
};

}  // namespace Tidewell
