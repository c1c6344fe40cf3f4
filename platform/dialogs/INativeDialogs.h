#pragma once
// Native message boxes of the device: one or two buttons, answered later on the main thread.
//
//   int id = dialogs.ShowOneButton("Title", "Text", "OK", false);
//   // ... a later Pump() calls the listener's OnDialogClosed("<id>") (OK) or OnDialogCanceled("<id>").
//
// Answers carry the id as text, the way a device plug-in sends them; the listener parses it. An answer is
// never delivered inside the Show call, so the caller can store its callback under the id first.
#include <string>

namespace Dialogs {

class IDialogListener {
public:
    virtual ~IDialogListener() = default;
    virtual void OnDialogClosed(const std::string& id) = 0;
    virtual void OnDialogCanceled(const std::string& id) = 0;
};

class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;

    // Ids are positive and not reused during a run.
    virtual int ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                              bool parseHyperLinks) = 0;
    virtual int ShowTwoButtons(const std::string& title, const std::string& message, const std::string& okButton,
                               const std::string& cancelButton, bool parseHyperLinks) = 0;
    // Null: answers are dropped. The listener must stay alive while it is set.
    virtual void SetListener(IDialogListener* listener) = 0;
    // Delivers the answers that came in since the last call (main thread, once a frame).
    virtual void Pump() = 0;
};

}  // namespace Dialogs
