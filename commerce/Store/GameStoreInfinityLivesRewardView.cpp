/*
 * Registers the lives reward view and switches its shine, off in Awake and on in
 * PrepareForCollection; a layout without a shine is accepted.
 */
#include "commerce/Store/GameStoreInfinityLivesRewardView.h"

#include "platform/engine/Node.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<GameStoreInfinityLivesRewardView> registration;
}  // namespace

void GameStoreInfinityLivesRewardView::Awake() {
    if (_shine) _shine->SetActive(false);
}

void GameStoreInfinityLivesRewardView::PrepareForCollection() {
    if (_shine) _shine->SetActive(true);
}

}  // namespace Tidewell::Purchasing
