#pragma once
// What the two book tutorials share: the books window they lead the player into, found through its slots
// once it has opened; closed before the tutorial ends, it abandons the tutorial.
#include <memory>
#include <string>

#include "core/Signals/ProfileSignals.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/Hero/PlayerBooksWindow.h"
#include "platform/engine/Ref.h"
#include "tutorials/Lobby/LobbyTutorialScript.h"

namespace Tidewell::Tutorials {

class BookTutorialScript : public LobbyTutorialScript {
public:
    static constexpr const char* BooksLibraryButton = "BooksLibraryButton";
    static constexpr const char* FirstBookSlot = "FirstBookSlot";
    static constexpr const char* SecondBookSlot = "SecondBookSlot";
    static constexpr const char* BattleBookSlot = "BattleBookSlot";
    static constexpr const char* BooksWindowName = "PlayerBooksWindow";

protected:
    BookTutorialScript(std::string name, std::shared_ptr<Tidewell::ViewState> viewState,
                       std::shared_ptr<PushWindowSignal> pushWindowSignal,
                       std::shared_ptr<SetNewActiveBookSignal> setNewActiveBookSignal);

    // From now on each step needs the books window open.
    void RequireBooksWindow();

    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SetNewActiveBookSignal> _setNewActiveBookSignal;

private:
    bool BooksWindowOpen();

    Engine::Ref<Meta::PlayerBooksWindow> _window;
};

}  // namespace Tidewell::Tutorials
