#pragma once
// Native message boxes of the device: one or two buttons, answered later on the main thread.
//
//   Engine::Connection c = dialogs.Listen([](const std::string& id, Dialogs::DialogAnswer answer) { ... });
//   int id = dialogs.ShowOneButton("Title", "Text", "OK", false);
//   // ... a later Pump() calls the listener with ("<id>", Closed) (OK) or ("<id>", Canceled).
//
// Answers carry the id as text, the way a device plug-in sends them; the listener parses it. An answer is
// never delivered inside the Show call, so the caller can store its callback under the id first. It reaches
// the listeners whose connections last (none: it is dropped), so it never reaches a listener that is gone.
#include <functional>
#include <string>

#include "platform/engine/Connection.h"

namespace Dialogs {

// Closed: by the first button (a one-button dialog is always closed); Canceled: by the second.
enum class DialogAnswer { Closed, Canceled };

class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;

    // Ids are positive and not reused during a run.
    virtual int ShowOneButton(const std::string& title, const std::string& message, const std::string& button,
                              bool parseHyperLinks) = 0;
    virtual int ShowTwoButtons(const std::string& title, const std::string& message, const std::string& okButton,
                               const std::string& cancelButton, bool parseHyperLinks) = 0;
    using AnswerListener = std::function<void(const std::string& id, DialogAnswer answer)>;
    // Every answer from now on, until the connection ends.
    virtual Engine::Connection Listen(AnswerListener listener) = 0;
    // Delivers the answers that came in since the last call (main thread, once a frame).
    virtual void Pump() = 0;
};

}  // namespace Dialogs
