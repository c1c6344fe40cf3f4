#pragma once
// The result of a won level: the stars, the currency and the items won. Its submit button raises
// SumbitButtonClicked; the mediator takes the player back to the lobby.
#include <memory>
#include <string>
#include <vector>

#include "core/Items/BookItemView.h"
#include "core/Items/InventoryItemView.h"
#include "core/Player/InventoryItem.h"
#include "core/Windows/Window.h"
#include "game_ui/CompleteLevelWindowOptions.h"
#include "platform/engine/Event.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

class CompleteLevelWindow : public Window {
public:
    static constexpr const char* Layout = "Layouts/Windows/CompleteLevelWindow";
    Engine::Event<> SumbitButtonClicked;

    // The scene's layout loader copies the item templates; without one no entry is made.
    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        Window::InjectFrom(container);
        container.Inject(static_cast<CompleteLevelWindow&>(*this));
    }

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    std::string ShowSound() const override { return "statistic_window_music"; }

    // One entry per item, in order, copied under the item template's parent: books from the book template,
    // everything else from the item template.
    void InstantateItems(const std::vector<std::shared_ptr<InventoryItem>>& items);

    JSON_FIELDS_DERIVED(Window, _sumbitButton, _coinsLabel, _itemView, _bookItemView, _star1, _star2, _star3)

private:
    UI::LayoutMember<UI::Button> _sumbitButton;
    UI::LayoutMember<UI::Label> _coinsLabel;
    UI::LayoutMember<Meta::InventoryItemView> _itemView;
    UI::LayoutMember<Meta::BookItemView> _bookItemView;
    UI::LayoutMember<Engine::Node> _star1;
    UI::LayoutMember<Engine::Node> _star2;
    UI::LayoutMember<Engine::Node> _star3;
    std::shared_ptr<UI::LayoutLoader> _layouts;
    Engine::Connection _submitClick;
};

}  // namespace Tidewell::Game
