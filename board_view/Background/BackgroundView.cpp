/*
 * Connects the backdrop button to the view's event and starts the looping idle on the skeletons.
 * Initialize makes the connection that Remove later drops.
 */
#include "board_view/Background/BackgroundView.h"

#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<BackgroundView> registration;
}  // namespace

void BackgroundView::Initialize(bool hasAnimations) {
    _click = _backgroundButton->OnClick().AddListener([this] { OnBackdropClick(); });
    // The button is connected before this return, so presses work without animations too.
    if (!hasAnimations) return;
    for (auto& spine : _backgroundSpines)
        if (auto* skeleton = spine->GetComponent<Skeleton::SkeletonGraphic>()) {
            skeleton->State().SetAnimation(0, IdleAnimation, true);
            skeleton->Apply();
        }
}

}  // namespace Tidewell::Game
