#pragma once
// The factory of a pooled board view (`X::Factory` of the kinds a cascade makes most): Create takes an idle
// view from the pool, or makes one from its layout template, injected by the scene's container, under the
// scene object the scene names; the view goes back to the pool on its Dispose. A test or a scene may supply
// any maker instead.
#include "board_view/ViewPool.h"
#include "core/Views/ViewFactory.h"

#include <memory>
#include <string>
#include <utility>

namespace Tidewell::Game {

template <class TView, class TBase = TView>
class PooledViewFactory {
public:
    using Maker = std::function<TView&()>;

    explicit PooledViewFactory(Maker maker) : _pool(std::make_unique<ViewPool<TView, TBase>>(std::move(maker))) {}

    // The container, the loader and the scene must outlive the factory (the scene's container holds it).
    PooledViewFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene, std::string layout,
                      std::string parent)
        : PooledViewFactory([made = std::make_shared<ViewFactory<TView>>(container, loader, scene, std::move(layout),
                                                                         std::move(parent))]() -> TView& {
              return made->Create();
          }) {}

    TView& Create() { return _pool->Spawn(); }

    const ViewPool<TView, TBase>& Pool() const { return *_pool; }

private:
    // Views keep a pointer to their pool: it stays put when the factory moves.
    std::unique_ptr<ViewPool<TView, TBase>> _pool;
};

}  // namespace Tidewell::Game
