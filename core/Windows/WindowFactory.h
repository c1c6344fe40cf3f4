#pragma once
// The scene's BaseWindow::Factory (bound by WindowsInstaller): makes a window from the layout its type names
// (WindowTypeKey::Layout, "Layouts/Windows/AlertWindow") when that layout's window is exactly of the
// requested type. The copy is injected by the scene's container before it awakes and becomes a root of the
// scene; the stack then moves it under itself.
// A layout that does not load (the loader logs why), holds no window of that type or cannot be made logs
// "Unable to get window with type {0}" and throws WindowFactoryError("Unknown window type"); the window stack
// logs that and drops the entry.
#include <stdexcept>

#include "core/Windows/BaseWindow.h"
#include "platform/inject/Container.h"
#include "platform/ui/LayoutLoader.h"

namespace Engine {
class Scene;
}

namespace Tidewell {

class WindowFactoryError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class WindowFactory : public BaseWindow::Factory {
public:
    // The loader, the container and the scene must outlive the factory (the scene's container holds it).
    WindowFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene);

    BaseWindow& Create(WindowTypeKey windowType) override;

private:
    // Null when the layout does not load, holds no window of the type or cannot be made.
    BaseWindow* Make(const WindowTypeKey& windowType);

    Inject::Container& _container;
    UI::LayoutLoader& _loader;
    Engine::Scene& _scene;
};

}  // namespace Tidewell
