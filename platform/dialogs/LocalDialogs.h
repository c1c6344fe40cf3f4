#pragma once
// The desktop's dialogs: nothing is drawn; each dialog is answered with the chosen outcome on the next
// Pump(). Confirm answers "closed" (the first button), Cancel answers "canceled", Pending keeps the dialog
// open until Resolve() answers it. A one-button dialog has no cancel: Cancel answers it "closed" too.
// The outcome comes from the developer setting TIDEWELL_DIALOG_OUTCOME ("confirm", "cancel", "pending";
// confirm when unset) or from SetOutcome().
#include "platform/dialogs/INativeDialogs.h"
#include "platform/engine/Event.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Dialogs {

enum class DialogOutcome { Confirm, Cancel, Pending };

class LocalDialogs final : public INativeDialogs {
public:
    static constexpr const char* OutcomeVariable = "TIDEWELL_DIALOG_OUTCOME";

    explicit LocalDialogs(DialogOutcome outcome = DialogOutcome::Confirm) : _outcome(outcome) {}
    // The outcome named by the environment, else `fallback`; an unknown name is logged and ignored.
    static DialogOutcome OutcomeFromEnvironment(DialogOutcome fallback = DialogOutcome::Confirm);
    static std::optional<DialogOutcome> ParseOutcome(std::string_view text);

    int ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                      bool parseHyperLinks) override;
    int ShowTwoButtons(const std::string& title, const std::string& message, const std::string& okButton,
                       const std::string& cancelButton, bool parseHyperLinks) override;
    Engine::Connection Listen(AnswerListener listener) override { return _answered.Add(std::move(listener)); }
    void Pump() override;

    void SetOutcome(DialogOutcome outcome) { _outcome = outcome; }
    // Answers an open dialog as if a button was pressed; false when no such dialog is open.
    bool Resolve(int id, bool confirmed);
    // Dialogs shown and not answered yet, oldest first.
    std::vector<int> OpenDialogs() const;
    // The title of every dialog shown, in order.
    const std::vector<std::string>& ShownTitles() const { return _shownTitles; }

private:
    int Show(const std::string& title, bool twoButtons);

    struct Open {
        int id;
        bool twoButtons;
    };
    DialogOutcome _outcome;
    Engine::Event<const std::string&, DialogAnswer> _answered;
    int _nextId = 1;
    std::vector<Open> _open;
    std::deque<std::pair<int, bool>> _answers;  // (id, closed by the first button)
    std::vector<std::string> _shownTitles;
};

}  // namespace Dialogs
