#pragma once
// The system back key sends the game to the background; it never quits. On the desktop the back key is
// Escape and the window is minimised (nothing happens without a window).
#include "platform/engine/Component.h"

namespace Tidewell {

class AndroidMinimize final : public Engine::Component {
public:
    // How many times the back key sent the game away (for tests and the log).
    static int MoveTaskToBackCount();

protected:
    void Update() override;
};

}  // namespace Tidewell
