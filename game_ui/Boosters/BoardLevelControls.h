#pragma once
// The root of the booster controls: a level without a board (a wave battle) has none, so the controls are
// switched off before any of them starts.
#include <memory>

#include "board/Game.h"
#include "platform/engine/Component.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"

namespace Tidewell::Game {

class BoardLevelControls : public Engine::Component, public Inject::IInjectable {
public:
    INJECT_METHOD(Inject::Optional<Game> game) { _game = std::move(game); }
    void InjectFrom(Inject::Container& container) override;

    template <class V>
    void Fields(V& v) {
        (void)v;
    }

protected:
    // A layout injected before it is activated is switched off here instead.
    void Awake() override { HideWithoutBoard(); }

private:
    void HideWithoutBoard();

    std::shared_ptr<Game> _game;
};

}  // namespace Tidewell::Game
