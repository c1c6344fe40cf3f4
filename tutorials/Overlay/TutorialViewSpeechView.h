#pragma once
// The narrator's bubble of the tutorial overlay: the speech, an optional confirm button and the bubble's
// picture. Texts are catalog keys; a text that is no key is shown as it is. A speech longer than the bubble's
// laid-out height makes the bubble taller, never shorter.
// Settings (layout data): _speechLabel, _narrow (the narrator figure), _confirmButton, _confirmButtonLabel,
// _messageImage.
#include <string>

#include "core/Views/View.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Node.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Tidewell::Tutorials {

class TutorialViewSpeechView : public View {
public:
    Engine::Event<> ConfirmButtonClicked;

    void Initialize();
    // An empty confirm text hides the confirm button; an empty image keeps the bubble's picture.
    void UpdateView(const std::string& speech, const std::string& confirmText, const std::string& image);
    void Show();
    void Hide();

    bool ConfirmShown() const;

    JSON_FIELDS(_speechLabel, _narrow, _confirmButton, _confirmButtonLabel, _messageImage)

protected:
    void OnDestroy() override;

private:
    void FitToSpeech();

    UI::LayoutMember<UI::Label> _speechLabel;
    UI::LayoutMember<Engine::Node> _narrow;
    UI::LayoutMember<UI::Button> _confirmButton;
    UI::LayoutMember<UI::Label> _confirmButtonLabel;
    UI::LayoutMember<UI::Image> _messageImage;

    Engine::Connection _confirm;
    float _laidOutHeight = -1;
    float _laidOutTextBottom = 0;
    float _laidOutFontSize = -1;
};

}  // namespace Tidewell::Tutorials
