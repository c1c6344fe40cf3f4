/*
 * Shows the state of the start-up screen and passes button clicks on as its own event. Start sets
 * the opening look, ShowControls changes it through a timed routine, and Hide fades the whole
 * overlay by its canvas group alone, without deactivating anything.
 */
#include "core/Preloading/PreloaderOverlayView.h"

#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<PreloaderOverlayView> registration;
}  // namespace

void PreloaderOverlayView::Awake() { _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>(); }

void PreloaderOverlayView::Start() {
    _updateButtonHidingView->HideImmediate();
    _tosLabel->GetNode().SetActive(true);
    _updateRequiredLabel->GetNode().SetActive(false);
}

void PreloaderOverlayView::OnDestroy() { _fade.Kill(); }

void PreloaderOverlayView::Initialize() {
    _updateClick = _updateButton->OnClick().AddListener([this] { UpdateButtonClicked.Raise(); });
}

void PreloaderOverlayView::UpdateLoadingLabel(std::string message) { _loadingLabel->SetText(std::move(message)); }

void PreloaderOverlayView::Hide() {
    if (_canvasGroup == nullptr) return;
    // Stops an earlier fade; the new one starts from the current alpha, so a repeated call does
    // not jump.
    _fade.Kill();
    UI::CanvasGroup* group = _canvasGroup;
    _fade = Tween::To([group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f, FadeTime)
                .SetTarget(*this);
}

void PreloaderOverlayView::ShowControls(bool updateAvailable, bool updateRequired) {
    StartRoutine(ShowControlsRoutine(updateAvailable, updateRequired));
}

Engine::Routine PreloaderOverlayView::ShowControlsRoutine(bool updateAvailable, bool updateRequired) {
    _loadingLabelHidingView->Hide();
    // The label's hiding sequence also lasts 1.0 second, so the button appears when the label has
    // gone.
    co_await Engine::WaitSeconds{ControlsDelay};
    if (updateAvailable) _updateButtonHidingView->Show();
    if (updateRequired) {
        // The two labels are switched as a pair, so they are not shown together.
        _updateRequiredLabel->GetNode().SetActive(true);
        _tosLabel->GetNode().SetActive(false);
    }
}

}  // namespace Tidewell
