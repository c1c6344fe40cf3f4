#include "core/Windows/WindowsInstaller.h"

#include <memory>

#include "core/Windows/WindowFactory.h"

namespace Tidewell {

const std::vector<std::string>& WindowsInstaller::CommonWindowLayouts() {
    static const std::vector<std::string> layouts{"Layouts/Windows/AlertWindow", "Layouts/Windows/ConfirmWindow",
                                                  "Layouts/Windows/LostConnectionWindow", "Layouts/Windows/InfoWindow"};
    return layouts;
}

void WindowsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts,
                                       std::vector<std::string> windowLayouts) {
    container.BindInstanceAs<BaseWindow::Factory>(
        std::make_shared<WindowFactory>(std::move(windowLayouts), container, layouts, scene));
}

}  // namespace Tidewell
