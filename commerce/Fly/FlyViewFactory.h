#pragma once
// How launchers get a flying view: `X::Factory` of each flying view makes a new one from its template
// layout, injected by the scene's container, under the scene object the scene names ("UI", or the scene
// root when the name is empty). The new view is owned by nobody: it destroys itself when its flight ends.
// FlyRewardsInstaller binds the three factories of a scene.
#include <stdexcept>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Purchasing {

class FlyViewFactoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class TView>
class FlyViewFactory {
public:
    // The container, the loader and the scene must outlive the factory (the scene's container holds it).
    FlyViewFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene, std::string layout,
                   std::string parent)
        : _container(container), _loader(loader), _scene(scene), _layout(std::move(layout)),
          _parent(std::move(parent)) {}

    // A template that does not load or holds no such view is a fault of the game's data: logged, thrown.
    TView& Create() {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(_container, root); };
        Engine::Node* parent = _parent.empty() ? nullptr : _scene.Find(_parent);
        UI::LayoutResult made = parent != nullptr ? _loader.Instantiate(_layout, *parent, options)
                                                  : _loader.Instantiate(_layout, _scene, options);
        if (TView* view = made.template RootComponent<TView>()) return *view;
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("Unable to make a flying view from {0}", _layout);
        throw FlyViewFactoryError("Unknown flying view template " + _layout);
    }

private:
    Inject::Container& _container;
    UI::LayoutLoader& _loader;
    Engine::Scene& _scene;
    std::string _layout;
    std::string _parent;
};

}  // namespace Tidewell::Purchasing
