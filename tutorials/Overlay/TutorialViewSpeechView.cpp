#include "tutorials/Overlay/TutorialViewSpeechView.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<TutorialViewSpeechView> registration;
}  // namespace

void TutorialViewSpeechView::Initialize() {
    _confirm.Disconnect();
    _confirmButton->OnClick().RemoveAllListeners();
    _confirm = _confirmButton->OnClick().AddListener([this] { ConfirmButtonClicked.Raise(); });
}

void TutorialViewSpeechView::UpdateView(const std::string& speech, const std::string& confirmText,
                                        const std::string& image) {
    _speechLabel->SetText(Localization::T::GetString(speech));
    const bool confirm = !confirmText.empty();
    _confirmButton->GetNode().SetActive(confirm);
    if (confirm) _confirmButtonLabel->SetText(Localization::T::GetString(confirmText));
    if (!image.empty()) _messageImage->SetSprite(image);
}

void TutorialViewSpeechView::Show() { _narrow->SetActive(true); }

void TutorialViewSpeechView::Hide() { _narrow->SetActive(false); }

bool TutorialViewSpeechView::ConfirmShown() const { return _confirmButton->GetNode().ActiveSelf(); }

void TutorialViewSpeechView::OnDestroy() { _confirm.Disconnect(); }

}  // namespace Tidewell::Tutorials
