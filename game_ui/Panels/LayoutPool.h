#pragma once
// A pool of views made from a template layout under a scene object (the scene's root when the path is empty),
// each copy injected by the scene's container when it is made. Spawned views get OnTakenFromPool(pool) and
// give themselves back with pool.Despawn(view) when their animation ends; a template that does not load or
// holds no such view is a fault of the game's data and throws.
//     container.BindInstance(std::make_shared<BubbleView::Factory>(container, loader, scene, "Layouts/...", "UI"));
#include <memory>
#include <stdexcept>
#include <string>

#include "board_view/ViewPool.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

template <class TView, class TBase = TView>
class LayoutPool : public ViewPool<TView, TBase> {
public:
    // The container, the loader and the scene must outlive the pool (the scene's container holds it).
    LayoutPool(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene, std::string layout,
               std::string parent)
        : ViewPool<TView, TBase>([this]() -> TView& { return Make(); }), _container(container), _loader(loader),
          _scene(scene), _layout(std::move(layout)), _parent(std::move(parent)) {}

private:
    TView& Make() {
        UI::InstantiateOptions options;
        options.beforeActivate = [this](Engine::Node& root) { Inject::InjectNode(_container, root); };
        Engine::Node* parent = _parent.empty() ? nullptr : _scene.Find(_parent);
        UI::LayoutResult made = parent != nullptr ? _loader.Instantiate(_layout, *parent, options)
                                                  : _loader.Instantiate(_layout, _scene, options);
        if (TView* view = made.template RootComponent<TView>()) return *view;
        if (made.Root() != nullptr) Engine::Destroy(*made.Root());
        Engine::Log::Error("Unable to make a pooled view from {0}", _layout);
        throw std::runtime_error("Unknown pooled view template " + _layout);
    }

    Inject::Container& _container;
    UI::LayoutLoader& _loader;
    Engine::Scene& _scene;
    std::string _layout;
    std::string _parent;
};

}  // namespace Tidewell::Game
