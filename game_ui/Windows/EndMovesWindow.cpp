/*
 * Fills the out-of-moves offer from its options, keeps the scene's moves panel above the backdrop
 * while it shows, and can swap the offer for a progress warning. Clicks are only passed on as
 * events; whether a refusal closes the window is decided by the listener. Initialize must run
 * before Show, because it finds the canvas that LiftMovesPanel works on.
 */
#include "game_ui/Windows/EndMovesWindow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EndMovesWindow> registration;

using Localization::T;
}  // namespace

void EndMovesWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    Window::Initialize(std::move(options));
    _boostersPlate->SetActive(true);
    _progressPlate->SetActive(false);
    auto offer = OptionsAs<EndMovesWindowOptions>();
    // Without offer options a default shop item is used, so the labels still get a price and a
    // move count.
    const MovesShopItem item = offer ? offer->ShopItem : MovesShopItem{};
    _priceLabel->SetText(T::GetString("Play <sprite name=coin>") + std::to_string(item.Price));
    _movesLabel->SetText("+" + std::to_string(item.Moves));

    // One entry per kind of booster, in the order each first comes.
    std::vector<BoosterType> kinds;
    for (BoosterType type : item.BoostersTypes())
        if (std::find(kinds.begin(), kinds.end(), type) == kinds.end()) kinds.push_back(type);
    // The first kind fills the entry the layout already holds, and each later one needs a copy of
    // it. Booster types A, B, A give the kinds A and B: A goes into the template, B into one copy,
    // and the vertical parent is shown because there are two.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        if (i == 0) {
            _boosterView->Initialize(kinds[0]);
            continue;
        }
        if (!_layouts) {
            Engine::Log::Error("EndMovesWindow cannot copy its booster entry");
            break;
        }
        UI::LayoutResult made = _layouts->Copy(_boosterView->GetNode(), &*_verticalBoostersParent);
        if (auto* view = made.RootComponent<EndMovesWindowBoosterView>()) {
            made.Root()->SetActive(true);
            view->Initialize(kinds[i]);
        }
    }
    _verticalBoostersParent->SetActive(kinds.size() >= 2);
    _boosterView->GetNode().SetActive(!kinds.empty());
    _goodsPlusLabel->GetNode().SetActive(!kinds.empty());

    _buyClick = _buyButton->OnClick().AddListener([this] { BuyButtonClicked.Raise(); });
    _rejectClick = _rejectButton->OnClick().AddListener([this] { OnReject(); });
    if (UI::Button* close = CloseButton()) {
        // Listeners already on the close button are dropped, so a click there takes the same path
        // as the reject button.
        close->OnClick().RemoveAllListeners();
        _closeClick = close->OnClick().AddListener([this] { OnReject(); });
    }
    // Cleared before the search, so when no tagged panel is found LiftMovesPanel does nothing.
    _movesPanelCanvas = nullptr;
    if (Engine::Node* panel = GetNode().GetScene().GetRuntime().Scenes().FindWithTag(MovesPanelTag))
        _movesPanelCanvas = panel->GetComponent<UI::Canvas>();
}

void EndMovesWindow::LiftMovesPanel(bool lifted) {
    if (_movesPanelCanvas == nullptr) return;
    _movesPanelCanvas->SetOverrideSorting(lifted);
    if (lifted) {
        _movesPanelCanvas->SetSortingLayerName("UI");
        _movesPanelCanvas->SetSortingOrder(MovesPanelSortingOrder);
    }
}

void EndMovesWindow::Show(std::function<void()> onComplete) {
    LiftMovesPanel(true);
    Window::Show(std::move(onComplete));
}

void EndMovesWindow::Hide(std::function<void()> onComplete) {
    // The panel is lowered in the completion, not before, so it keeps its place while the window
    // is still hiding.
    Window::Hide([this, onComplete = std::move(onComplete)] {
        LiftMovesPanel(false);
        if (onComplete) onComplete();
    });
}

void EndMovesWindow::OnClose() {
    Window::OnClose();
    // Also lowered on closing, so this does not depend on Hide having completed; a repeat just
    // clears the override again.
    LiftMovesPanel(false);
}

void EndMovesWindow::ShowDifficult() {
    Window::ShowDifficult();
    // Each sprite is replaced only if the layout names one; otherwise the button keeps its usual
    // look.
    if (UI::Image* image = _buyButton->GetImage(); image != nullptr && !_difficultSubmitSprite.Empty())
        image->SetSprite(_difficultSubmitSprite.Get());
    if (!_difficultSubmitPushSprite.Empty()) _buyButton->SetPressedSprite(_difficultSubmitPushSprite.Get());
}

void EndMovesWindow::ShowProgressPlate() {
    _boostersPlate->SetActive(false);
    _progressPlate->SetActive(true);
}

void EndMovesWindow::ShowStarsProgress() {
    ShowProgressPlate();
    _progressView->ShowStarsProgress();
}

void EndMovesWindow::ShowScoreProgress() {
    ShowProgressPlate();
    _progressView->ShowScoreProgress();
}

void EndMovesWindow::ShowAwardProgress(int count, int resource) {
    ShowProgressPlate();
    _progressView->ShowAwardProgress(count, resource);
}

}  // namespace Tidewell::Game
