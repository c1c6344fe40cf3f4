#pragma once
// A scene's window bindings: BaseWindow::Factory bound to one WindowFactory, made by the scene's container,
// which makes each window from the layout its type names. A scene with a window manager runs it among its
// installers:
//     installers.push_back([&layouts, &scene](Inject::Container& container) {
//         WindowsInstaller::InstallBindings(container, scene, layouts);
//     });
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
    // The loader and the scene must outlive the scene's container.
    static void InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts);
};

}  // namespace Tidewell
