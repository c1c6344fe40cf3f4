#pragma once
// The overlay of the preloading screen: the loading label with the start-up error texts, the terms of
// service, and, when the update check asks for one, the update button with the update-required label.
// Its own canvas group fades it out at the hand-over.
#include <string>

#include "core/Preloading/PreloaderHidingView.h"
#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Label.h"

namespace UI {
class CanvasGroup;
}

namespace Tidewell {

class PreloaderOverlayView : public View {
public:
    static constexpr float FadeTime = 0.5f;
    static constexpr float ControlsDelay = 1.0f;

    Engine::Event<> UpdateButtonClicked;

    void Initialize();
    void UpdateLoadingLabel(std::string message);
    void Hide();
    // The loading label goes; a second later the update button comes when an update exists, and the
    // update-required label takes the terms' place when the update is required.
    void ShowControls(bool updateAvailable, bool updateRequired);

    const UI::Label& LoadingLabel() const { return *_loadingLabel; }

    JSON_FIELDS(_loadingLabel, _updateButton, _tosLabel, _updateRequiredLabel, _loadingLabelHidingView,
                _updateButtonHidingView)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowControlsRoutine(bool updateAvailable, bool updateRequired);

    UI::LayoutMember<UI::Label> _loadingLabel;
    UI::LayoutMember<UI::Button> _updateButton;
    UI::LayoutMember<UI::Label> _tosLabel;
    UI::LayoutMember<UI::Label> _updateRequiredLabel;
    UI::LayoutMember<PreloaderHidingView> _loadingLabelHidingView;
    UI::LayoutMember<PreloaderHidingView> _updateButtonHidingView;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Tween::Handle _fade;
    Engine::Connection _updateClick;
};

}  // namespace Tidewell
