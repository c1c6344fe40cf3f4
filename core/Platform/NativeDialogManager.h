#pragma once
// The one native-dialog manager of the run, on an object named "NativeDialogManager" that survives scene
// loads. It shows the device's dialogs and calls each one's callback once with true (closed by the first
// button) or false (cancelled). It listens to the dialogs' answers from its Awake until it is destroyed, so
// an answer never reaches a manager that is gone. A second manager destroys its own object.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/dialogs/INativeDialogs.h"
#include "platform/engine/Component.h"
#include "platform/engine/Connection.h"

namespace Tidewell {

class NativeDialogManager final : public Engine::Component {
public:
    static constexpr const char* ObjectName = "NativeDialogManager";
    static constexpr const char* AndroidClassName = "org.tidewellstudio.nativedialog.DialogManager";

    // The device's dialogs, given once by the program before any manager is made; without them every
    // dialog is dropped (logged) and never answered.
    static void UseDialogs(std::shared_ptr<Dialogs::INativeDialogs> dialogs);
    // The existing manager, else one found among the loaded scenes, else a new one.
    static NativeDialogManager& Instance();

    void ShowDialog(const std::string& title, const std::string& msg, const std::string& btnText, bool parseHyperLinks,
                    std::function<void(bool)> onClose);
    void ShowDialog(const std::string& title, const std::string& msg, const std::string& btnOkText,
                    const std::string& btnCancelText, bool parseHyperLinks, std::function<void(bool)> onClose);

    // The device plug-in's answers, by the names it sends them under.
    void OnDialogClosed(const std::string& idStr) { Answer(idStr, true); }
    void OnDialogCanceled(const std::string& idStr) { Answer(idStr, false); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Answer(const std::string& idStr, bool closed);

    static NativeDialogManager* _instance;
    std::unordered_map<int, std::function<void(bool)>> _delegates;
    std::shared_ptr<Dialogs::INativeDialogs> _nativeDialogManager;
    Engine::Connection _answers;
};

}  // namespace Tidewell
