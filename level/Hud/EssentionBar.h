#pragma once
// The essence bar: the essence (whole part) and the hard currency, refreshed every frame, and the stars
// won so far, the newest popping in.
#include <memory>

#include "board/Game.h"
#include "core/Player/Player.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class EssentionBar : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<Game> game, std::shared_ptr<Player> player) {
        _game = std::move(game);
        _player = std::move(player);
    }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void UpdateStar(int starsCount);

    JSON_FIELDS(_counter, _hardCounter, _starsCounter, _firstStar, _secondStar, _threeStar)

protected:
    void Update() override;

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<Player> _player;
    UI::LayoutMember<UI::Label> _counter;
    UI::LayoutMember<UI::Label> _hardCounter;
    UI::LayoutMember<UI::Label> _starsCounter;
    UI::LayoutMember<Engine::Node> _firstStar;
    UI::LayoutMember<Engine::Node> _secondStar;
    UI::LayoutMember<Engine::Node> _threeStar;
};

}  // namespace Tidewell::Game
