#include "tutorials/Overlay/TutorialViewSpeechView.h"

#include <algorithm>
#include <cmath>

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<TutorialViewSpeechView> registration;
// Below this share of its laid-out size the text wraps instead.
constexpr float SmallestFontScale = 0.75f;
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
    FitToSpeech();
    if (!image.empty()) _messageImage->SetSprite(image);
}

void TutorialViewSpeechView::FitToSpeech() {
    auto* rect = GetNode().GetComponent<UI::RectTransform>();
    auto* labelRect = _speechLabel->GetNode().GetComponent<UI::RectTransform>();
    if (rect == nullptr || labelRect == nullptr) return;
    if (_laidOutHeight < 0) {
        _laidOutHeight = rect->SizeDelta().y;
        _laidOutTextBottom = labelRect->OffsetMin().y;
        _laidOutFontSize = _speechLabel->FontSize();
    }
    // The speeches break their own lines: one wider than the bubble shrinks the text a little instead of
    // wrapping a word or two onto a line of its own.
    const float width = labelRect->Rect().width;
    float size = _laidOutFontSize;
    _speechLabel->SetFontSize(size);
    if (const float widest = _speechLabel->PreferredWidth(); width > 0 && widest > width) {
        const float smallest = std::ceil(_laidOutFontSize * SmallestFontScale);
        size = std::max(smallest, std::floor(size * width / widest));
        _speechLabel->SetFontSize(size);
        while (size > smallest && _speechLabel->PreferredWidth() > width) {
            size -= 1;
            _speechLabel->SetFontSize(size);
        }
    }
    // The confirm button rises into the bubble from its lower edge: the text keeps above it.
    float button = 0;
    if (_confirmButton->GetNode().ActiveSelf()) {
        if (auto* buttonRect = _confirmButton->GetNode().GetComponent<UI::RectTransform>())
            button =
                std::max(0.0f, (1 - buttonRect->Pivot().y) * buttonRect->Size().y + buttonRect->AnchoredPosition().y);
    }
    labelRect->SetOffsetMin({labelRect->OffsetMin().x, _laidOutTextBottom + button});
    // What lies around the text inside the bubble stays as laid out.
    const float padding = rect->Size().y - labelRect->Size().y;
    const float needed = std::ceil(_speechLabel->PreferredHeight() + padding);
    rect->SetSizeDelta({rect->SizeDelta().x, std::max(_laidOutHeight, needed)});
}

void TutorialViewSpeechView::Show() { _narrow->SetActive(true); }

void TutorialViewSpeechView::Hide() { _narrow->SetActive(false); }

bool TutorialViewSpeechView::ConfirmShown() const { return _confirmButton->GetNode().ActiveSelf(); }

void TutorialViewSpeechView::OnDestroy() { _confirm.Disconnect(); }

}  // namespace Tidewell::Tutorials
