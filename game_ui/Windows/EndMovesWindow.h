#pragma once
// The out-of-moves offer: "+" and the moves, the price, one entry per kind of booster that comes with them,
// and in place of the offer a warning of what a running live event would lose. The buy button raises
// BuyButtonClicked; the reject and close buttons raise RejectButtonClicked. While it shows, the game scene's
// moves panel (the node tagged "MovesPanel") is lifted above the backdrop.
#include <functional>
#include <memory>

#include "core/Windows/Window.h"
#include "game_ui/Windows/EndMovesWindowOptions.h"
#include "game_ui/Windows/EndMovesWindowViews.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Game {

class EndMovesWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/EndMovesWindow";
    static constexpr const char* MovesPanelTag = "MovesPanel";
    static constexpr int MovesPanelSortingOrder = 10;

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<EndMovesWindow&>(*this));
    }

    Engine::Event<> BuyButtonClicked;
    Engine::Event<> RejectButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    void Hide(std::function<void()> onComplete) override;
    void ShowDifficult() override;
    std::string ShowSound() const override { return "out_of_moves_jingle"; }

    void ShowStarsProgress();
    void ShowScoreProgress();
    void ShowAwardProgress(int count, int resource);

    JSON_FIELDS_DERIVED(Window, _buyButton, _rejectButton, _goodsPlusLabel, _movesLabel, _priceLabel, _boostersPlate,
                        _progressPlate, _boosterView, _verticalBoostersParent, _progressView, _difficultSubmitSprite,
                        _difficultSubmitPushSprite)

protected:
    void OnClose() override;

private:
    void OnReject() { RejectButtonClicked.Raise(); }
    void ShowProgressPlate();
    void LiftMovesPanel(bool lifted);

    std::shared_ptr<UI::LayoutLoader> _layouts;
    UI::LayoutMember<UI::Button> _buyButton;
    UI::LayoutMember<UI::Button> _rejectButton;
    UI::LayoutMember<UI::Label> _goodsPlusLabel;
    UI::LayoutMember<UI::Label> _movesLabel;
    UI::LayoutMember<UI::Label> _priceLabel;
    UI::LayoutMember<Engine::Node> _boostersPlate;
    UI::LayoutMember<Engine::Node> _progressPlate;
    UI::LayoutMember<EndMovesWindowBoosterView> _boosterView;
    UI::LayoutMember<Engine::Node> _verticalBoostersParent;
    UI::LayoutMember<EndMovesWindowProgressView> _progressView;
    UI::SpriteRef _difficultSubmitSprite;
    UI::SpriteRef _difficultSubmitPushSprite;
    UI::Canvas* _movesPanelCanvas = nullptr;
    Engine::Connection _buyClick;
    Engine::Connection _rejectClick;
    Engine::Connection _closeClick;
};

}  // namespace Tidewell::Game
