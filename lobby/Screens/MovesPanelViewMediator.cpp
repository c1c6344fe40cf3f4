/*
 * Connects the screen panel with the lobby's signals, the player's equipment and the shared view
 * state. OnRegister subscribes the handlers, gives the view its busy query and sets the notice for
 * the first time. After that, screen requests flow into the view and button presses flow out as
 * window requests.
 */
#include "lobby/Screens/MovesPanelViewMediator.h"

#include <algorithm>

#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowType.h"
#include "lobby/Hero/PlayerBooksWindow.h"
#include "lobby/Hero/PlayerStatWindow.h"
#include "lobby/Windows/SettingsWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MovesPanelViewMediator> registration;
}  // namespace

void MovesPanelViewMediator::OnRegister() {
    _connections.Add(_switchMovePanelSignal->Subscribe(
        [this](MovePanelScreen screen, bool buttonSwipe) { SwitchScreen(screen, buttonSwipe); }));
    _connections.Add(_equipItemSignal->Subscribe([this] { UpdatePing(); }));
    _connections.Add(View->SetSwipeState.Add([this](bool value) { SetSwipeState(value); }));
    _connections.Add(View->SettingsButtonClick.Add([this] { OnSettingsButtonClick(); }));
    _connections.Add(View->InventoryButtonClick.Add([this] { OnInventoryButtonClick(); }));
    _connections.Add(View->BooksButtonClick.Add([this] { OnBooksButtonClick(); }));
    View->InitializeByMediator([this] { return CheckLobbyAnimations(); });
    UpdatePing();
}

void MovesPanelViewMediator::OnRemove() {
    // The query captures this mediator, so it must not stay behind in the view. With an empty one
    // the view's Update returns at once.
    if (View != nullptr) View->InitializeByMediator({});
}

void MovesPanelViewMediator::SwitchScreen(MovePanelScreen screen, bool buttonSwipe) {
    std::shared_ptr<MetaGame> metaGame = _metaGame;
    // The callback runs after both fog waits, so it holds MetaGame by shared pointer and the
    // screen by value, and does not depend on this mediator still being there.
    View->SwitchScreen(screen, buttonSwipe, [metaGame, screen] { metaGame->CurrentScreen = screen; });
}

bool MovesPanelViewMediator::CheckLobbyAnimations() const {
    return _viewState->AnimatedNow() || _viewState->WindowOpened;
}

void MovesPanelViewMediator::SetSwipeState(bool value) { _viewState->SwipeNow = value; }

void MovesPanelViewMediator::OnSettingsButtonClick() {
    _pushWindowSignal->Fire(WindowType<SettingsWindow>(), WindowOptions::Empty());
}

void MovesPanelViewMediator::OnInventoryButtonClick() {
    _pushWindowSignal->Fire(WindowType<PlayerStatWindow>(), WindowOptions::Empty());
}

void MovesPanelViewMediator::OnBooksButtonClick() {
    _pushWindowSignal->Fire(WindowType<PlayerBooksWindow>(), WindowOptions::Empty());
}

void MovesPanelViewMediator::UpdatePing() { View->UpdatePing(IsShowInventoryPing()); }

bool MovesPanelViewMediator::IsShowInventoryPing() const {
    const auto& equipment = _player->Equipment;
    for (const EquipmentInventoryItem& item : equipment) {
        bool anyEquipped = false;
        float bestDamage = 0;
        for (const EquipmentInventoryItem& worn : equipment) {
            if (!worn.IsEquipped || worn.Type != item.Type) continue;
            // The first equipped item sets the best value outright, so the initial zero never
            // competes with real damage.
            bestDamage = anyEquipped ? std::max(bestDamage, worn.AttackDamage) : worn.AttackDamage;
            anyEquipped = true;
        }
        // With nothing of its type equipped, an item raises the notice whatever its damage.
        if (!anyEquipped) return true;
        // With a best of 1.0, an item of 1.05 is passed over (0.95 is not above 1.0), while one of
        // 1.2 gives 1.1 and raises the notice. An equipped item cannot raise it, being counted in
        // the best itself.
        if (bestDamage < item.AttackDamage - PingDamageMargin) return true;
    }
    return false;
}

void MovesPanelViewMediator::test() {
    EquipmentInventoryItem staff;
    staff.Type = InventoryItemType::Staff;
    staff.Rare = ItemRare::legendary;
    staff.ItemFullName = "Staff_rare";
    staff.ItemViewName = "Staff rare";
    // The draw varies the base by up to a tenth either way, giving about 0.592 to 0.724.
    staff.AttackDamage = _random->Range(0.9f, 1.1f) * 0.6578964f;
    _player->Equipment.push_back(staff);
}

}  // namespace Tidewell::Meta
