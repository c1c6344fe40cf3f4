/*
 * Shows native dialogs and routes each answer back to the callback stored under the dialog's id.
 * Instance finds or creates the component, and Awake claims the static pointer, takes the dialogs
 * given to UseDialogs and starts listening. Update pumps the dialogs, and answers from the
 * listener or the OnDialog methods meet in Answer. UseDialogs must come before Awake, which reads
 * the shared pointer only once.
 */
#include "core/Platform/NativeDialogManager.h"

#include <charconv>
#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell {

NativeDialogManager* NativeDialogManager::_instance = nullptr;

namespace {
std::shared_ptr<Dialogs::INativeDialogs>& Platform() {
    // A local static is built on first use, so UseDialogs does not depend on the initialisation
    // order of other globals.
    static std::shared_ptr<Dialogs::INativeDialogs> dialogs;
    return dialogs;
}
}  // namespace

void NativeDialogManager::UseDialogs(std::shared_ptr<Dialogs::INativeDialogs> dialogs) {
    Platform() = std::move(dialogs);
}

NativeDialogManager& NativeDialogManager::Instance() {
    if (_instance != nullptr) return *_instance;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) throw std::logic_error("NativeDialogManager needs a running engine");
    Engine::SceneManager& scenes = runtime->Scenes();
    if (Engine::Node* found = scenes.Find(ObjectName)) {
        if (auto* manager = found->GetComponent<NativeDialogManager>()) return *manager;
    }
    Engine::Node& node = scenes.PersistentScene().CreateNode(ObjectName);
    node.AddComponent<NativeDialogManager>();
    // Awake sets _instance, so a null here means it did not run when the component was added.
    if (_instance == nullptr) throw std::logic_error("NativeDialogManager did not start");
    return *_instance;
}

void NativeDialogManager::Awake() {
    // A duplicate leaves before it takes the dialogs or listens, so its own _nativeDialogManager
    // stays null and the first manager remains in charge.
    if (_instance != nullptr && _instance != this) {
        Engine::Destroy(GetNode());
        return;
    }
    _instance = this;
    Engine::Runtime::Current()->Scenes().MoveToPersistent(GetNode());
    _delegates.clear();
    _nativeDialogManager = Platform();
    if (_nativeDialogManager)
        _answers = _nativeDialogManager->Listen([this](const std::string& idStr, Dialogs::DialogAnswer answer) {
            Answer(idStr, answer == Dialogs::DialogAnswer::Closed);
        });
}

void NativeDialogManager::Update() {
    if (_instance == this && _nativeDialogManager) _nativeDialogManager->Pump();
}

void NativeDialogManager::OnDestroy() {
    // A destroyed duplicate must not clear the pointer that belongs to the first manager.
    if (_instance != this) return;
    _answers.Disconnect();
    _instance = nullptr;
}

void NativeDialogManager::ShowDialog(const std::string& title, const std::string& msg, const std::string& btnText,
                                     bool parseHyperLinks, std::function<void(bool)> onClose) {
    if (!_nativeDialogManager) {
        Engine::Log::Warning("No native dialogs on this device: {0}", title);
        return;
    }
    const int id = _nativeDialogManager->ShowOneButton(title, msg, btnText, parseHyperLinks);
    // The id exists only once the dialog is shown. An empty onClose is stored too, so its answer
    // is recognised and not logged as undefined.
    _delegates[id] = std::move(onClose);
}

void NativeDialogManager::ShowDialog(const std::string& title, const std::string& msg, const std::string& btnOkText,
                                     const std::string& btnCancelText, bool parseHyperLinks,
                                     std::function<void(bool)> onClose) {
    if (!_nativeDialogManager) {
        Engine::Log::Warning("No native dialogs on this device: {0}", title);
        return;
    }
    const int id = _nativeDialogManager->ShowTwoButtons(title, msg, btnOkText, btnCancelText, parseHyperLinks);
    _delegates[id] = std::move(onClose);
}

void NativeDialogManager::Answer(const std::string& idStr, bool closed) {
    int id = 0;
    const auto [end, error] = std::from_chars(idStr.data(), idStr.data() + idStr.size(), id);
    // from_chars stops at the first character that is no digit, so the end is checked as well:
    // "12" passes, while "12a", an empty text and a number too large for int are rejected.
    if (error != std::errc() || end != idStr.data() + idStr.size()) {
        Engine::Log::Error("Invalid native dialog id: {0}", idStr);
        return;
    }
    auto it = _delegates.find(id);
    if (it == _delegates.end()) {
        Engine::Log::Warning("Undefined native dialog id:{0}", idStr);
        return;
    }
    // Moved out and erased before the call: the callback may show another dialog, which changes
    // the map, and a second answer for the same id finds nothing.
    auto callback = std::move(it->second);
    _delegates.erase(it);
    if (callback) callback(closed);
}

}  // namespace Tidewell
