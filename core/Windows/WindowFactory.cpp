/*
 * Makes windows in two layers: Make answers null when a window cannot be had, and Create turns
 * that null into a log line and an exception. Make tests the template for the requested type
 * before it instantiates, then tests the finished object again.
 */
#include "core/Windows/WindowFactory.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutTemplate.h"

namespace Tidewell {

namespace {

// Whether the template's root carries a component of exactly that type.
bool HoldsWindowOfType(const UI::LayoutTemplate& layout, const UI::ComponentRegistry& registry,
                       const WindowTypeKey& windowType) {
    // Only the root's components are searched: a window deeper in the layout does not count, and a
    // component name the registry does not know is skipped.
    for (const auto& component : layout.Root().components) {
        const UI::ComponentRegistry::Entry* entry = registry.Find(component.type);
        if (entry != nullptr && windowType.Matches(entry->type)) return true;
    }
    return false;
}

}  // namespace

WindowFactory::WindowFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene)
    : _container(container), _loader(loader), _scene(scene) {}

BaseWindow& WindowFactory::Create(WindowTypeKey windowType) {
    if (BaseWindow* window = Make(windowType)) return *window;
    Engine::Log::Error("Unable to get window with type {0}", windowType.Name());
    throw WindowFactoryError("Unknown window type");
}

BaseWindow* WindowFactory::Make(const WindowTypeKey& windowType) {
    if (windowType.IsNull()) return nullptr;
    UI::TemplateResult loaded = _loader.Load(windowType.Layout());
    if (!loaded) return nullptr;  // logged by the loader
    const UI::LayoutTemplate& layout = *loaded.Template();
    // Refusing here, on the template, means a mismatched layout is turned away before any node is
    // made or awakened.
    if (!HoldsWindowOfType(layout, _loader.Registry(), windowType)) return nullptr;

    UI::InstantiateOptions options;
    options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(_container, root); };
    UI::LayoutResult made = _loader.Instantiate(layout, _scene, options);
    BaseWindow* window = made.RootComponent<BaseWindow>();
    // A made root that fails this test is destroyed below, so a refused window leaves no orphan in
    // the scene.
    if (window != nullptr && windowType.IsTypeOf(*window)) return window;
    // The layout cannot be made (logged by the loader) or holds no window.
    if (made.Root() != nullptr) Engine::Destroy(*made.Root());
    return nullptr;
}

}  // namespace Tidewell
