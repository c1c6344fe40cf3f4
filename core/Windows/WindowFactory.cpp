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
    for (const auto& component : layout.Root().components) {
        const UI::ComponentRegistry::Entry* entry = registry.Find(component.type);
        if (entry != nullptr && windowType.Matches(entry->type)) return true;
    }
    return false;
}

}  // namespace

WindowFactory::WindowFactory(std::vector<std::string> prefabs, Inject::Container& container, UI::LayoutLoader& loader,
                             Engine::Scene& scene)
    : _prefabs(std::move(prefabs)), _container(container), _loader(loader), _scene(scene) {}

BaseWindow& WindowFactory::Create(WindowTypeKey windowType) {
    for (const std::string& name : _prefabs) {
        if (name.empty()) {
            Engine::Log::Error("Empty element in windows prefabs list");
            continue;
        }
        UI::TemplateResult loaded = _loader.Load(name);
        if (!loaded) continue;  // logged by the loader
        const UI::LayoutTemplate& layout = *loaded.Template();
        if (!HoldsWindowOfType(layout, _loader.Registry(), windowType)) continue;

        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(_container, root); };
        UI::LayoutResult made = _loader.Instantiate(layout, _scene, options);
        BaseWindow* window = made.RootComponent<BaseWindow>();
        if (window != nullptr && windowType.IsTypeOf(*window)) return *window;
        // The template of that type cannot be made (logged by the loader) or holds no window.
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        break;
    }
    Engine::Log::Error("Unable to get window with type {0}", windowType.Name());
    throw WindowFactoryError("Unknown window type");
}

}  // namespace Tidewell
