/*
 * Binds BaseWindow::Factory in a scene's container to one shared WindowFactory built from the
 * container, layouts and scene.
 */
#include "core/Windows/WindowsInstaller.h"

#include <memory>

#include "core/Windows/WindowFactory.h"

namespace Tidewell {

void WindowsInstaller::InstallBindings(Inject::Container& container, Engine::Scene& scene, UI::LayoutLoader& layouts) {
    container.BindInstanceAs<BaseWindow::Factory>(std::make_shared<WindowFactory>(container, layouts, scene));
}

}  // namespace Tidewell
