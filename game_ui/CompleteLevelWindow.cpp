/*
 * Fills the won-level window in two steps: Initialize sets the stars and coins from the options,
 * and InstantateItems copies one layout template for each item it is handed. The two don't depend
 * on each other's results. A press of the button raises an event and does nothing else here, so
 * closing is left to the listener.
 */
#include "game_ui/CompleteLevelWindow.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<CompleteLevelWindow> registration;
}  // namespace

void CompleteLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _submitClick = _sumbitButton->OnClick().AddListener([this] { SumbitButtonClicked.Raise(); });
    auto result = OptionsAs<CompleteLevelWindowOptions>();
    // Options of another type, or none, show as no stars and zero coins.
    const int stars = result ? result->Stars : 0;
    const int coins = result ? result->Coins : 0;
    // Two stars light the first two nodes: 2 > 0 and 2 > 1 hold, 2 > 2 does not.
    _star1->SetActive(stars > 0);
    _star2->SetActive(stars > 1);
    _star3->SetActive(stars > 2);
    _coinsLabel->SetText(std::to_string(coins));
}

void CompleteLevelWindow::InstantateItems(const std::vector<std::shared_ptr<InventoryItem>>& items) {
    Engine::Node* parent = _itemView->GetNode().Parent();
    if (_layouts == nullptr || parent == nullptr) {
        Engine::Log::Error("CompleteLevelWindow cannot copy its item templates");
        return;
    }
    for (const auto& item : items) {
        if (!item) continue;
        // Books are the items of type Book, whatever record holds them.
        Meta::InventoryItemView& source =
            item->Type == InventoryItemType::Book ? static_cast<Meta::InventoryItemView&>(*_bookItemView) : *_itemView;
        UI::LayoutResult made = _layouts->Copy(source.GetNode(), parent);
        auto* view = made.RootComponent<Meta::InventoryItemView>();
        if (view == nullptr) continue;  // logged by the loader
        made.Root()->SetActive(true);
        view->Initialize(*item);
    }
}

}  // namespace Tidewell::Game
