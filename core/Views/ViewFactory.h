#pragma once
// How the game scene gets a new scene object of a view (`X::Factory`): from its layout template, injected by the
// scene's container, under the scene object the scene names (the scene root when the name is empty), or from
// any maker a scene or a test supplies. The new view is owned by its scene: it destroys itself.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/inject/Container.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

class ViewFactoryError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class TView>
class ViewFactory {
public:
    using Maker = std::function<TView&()>;

    explicit ViewFactory(Maker maker) : _maker(std::move(maker)) {}

    // The container, the loader and the scene must outlive the factory (the scene's container holds it).
    // A template that does not load or holds no such view is a fault of the game's data: logged, thrown.
    ViewFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene, std::string layout,
                std::string parent)
        : _maker(TemplateMaker(container, loader, scene, std::move(layout), std::move(parent))) {}

    // The same maker on its own, for a pool of views made from one template.
    static Maker TemplateMaker(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene,
                               std::string layout, std::string parent) {
        return [&container, &loader, &scene, layout = std::move(layout), parent = std::move(parent)]() -> TView& {
            UI::InstantiateOptions options;
            options.beforeActivate = [&container](Engine::Node& root) { Inject::InjectNode(container, root); };
            Engine::Node* under = parent.empty() ? nullptr : scene.Find(parent);
            UI::LayoutResult made = under != nullptr ? loader.Instantiate(layout, *under, options)
                                                     : loader.Instantiate(layout, scene, options);
            if (TView* view = made.template RootComponent<TView>()) return *view;
            if (made.Root() != nullptr) Engine::Destroy(*made.Root());
            Engine::Log::Error("Unable to make a view from {0}", layout);
            throw ViewFactoryError("Unknown view template " + layout);
        };
    }

    TView& Create() { return _maker(); }

private:
    Maker _maker;
};

}  // namespace Tidewell::Game
