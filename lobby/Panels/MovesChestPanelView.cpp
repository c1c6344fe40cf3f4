/*
 * Stores the chest state handed in by the caller and rewrites the whole label from it, while
 * passing button presses on as an event.
 */
#include "lobby/Panels/MovesChestPanelView.h"

#include <fmt/format.h>

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MovesChestPanelView> registration;
}  // namespace

void MovesChestPanelView::Initialize(bool chestCanBeOpened, int starsPerChest, int currentChestProgress) {
    _chestCanBeOpened = chestCanBeOpened;
    _starsPerChest = starsPerChest;
    _currentChestProgress = currentChestProgress;
    // Connected once here; later changes go through UpdateState, which leaves the listener alone.
    _click = _mainButton->OnClick().AddListener([this] { OnButtonClicked.Raise(); });
    UpdateElementsConfiguration(true);
}

// The chest size is not passed again: the label keeps using the _starsPerChest given to
// Initialize, so that call must come first.
void MovesChestPanelView::UpdateState(bool chestCanBeOpened, int currentChestProgress, bool force) {
    _chestCanBeOpened = chestCanBeOpened;
    _currentChestProgress = currentChestProgress;
    UpdateElementsConfiguration(force);
}

void MovesChestPanelView::UpdateElementsConfiguration(bool force) {
    (void)force;  // the label has nothing to animate
    _countLabel->SetText(_chestCanBeOpened ? Localization::T::GetParticularString("chest", "Full")
                                           : fmt::format("{0}/{1}", _currentChestProgress, _starsPerChest));
}

}  // namespace Tidewell::Meta
