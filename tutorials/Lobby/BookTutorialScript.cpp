/*
 * Gives the book tutorials a guard that tells whether the books window is still open, finding the
 * window through its first slot and remembering it for later checks.
 */
#include "tutorials/Lobby/BookTutorialScript.h"

#include <utility>

namespace Tidewell::Tutorials {

BookTutorialScript::BookTutorialScript(std::string name, std::shared_ptr<Tidewell::ViewState> viewState,
                                       std::shared_ptr<PushWindowSignal> pushWindowSignal,
                                       std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal)
    : LobbyTutorialScript(std::move(name), Report::Soft, std::move(viewState)),
      _pushWindowSignal(std::move(pushWindowSignal)), _setNewActiveBookSignal(std::move(setNewActiveBookSignal)) {}

void BookTutorialScript::RequireBooksWindow() {
    _guardName = BooksWindowName;
    // The guard captures this script, so it must not be called after the script is destroyed.
    _guard = [this] { return BooksWindowOpen(); };
}

bool BookTutorialScript::BooksWindowOpen() {
    if (_window.Get() == nullptr) {
        // Looked for once the window has had its frames to open; a window pushed in its place never has slots.
        if (Engine::Node* slot = Find(FirstBookSlot))
            if (auto* window = slot->GetComponentInParent<Meta::PlayerBooksWindow>(true))
                _window = Engine::Ref<Meta::PlayerBooksWindow>(window);
    }
    const Meta::PlayerBooksWindow* window = _window.Get();
    // Having found the window is not enough: one that is marked closed, or whose node is inactive
    // in the hierarchy, counts as not open.
    return window != nullptr && !window->Closed && window->GetNode().ActiveInHierarchy();
}

}  // namespace Tidewell::Tutorials
