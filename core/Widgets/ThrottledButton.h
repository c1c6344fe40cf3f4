#pragma once
// Locks the button on its node for a while after each click, so a double tap does not act twice. From its
// first frame a click (after the button's earlier listeners) makes the button non-interactable for
// `_timeout` seconds of game time; deactivating the node ends the lock at once.
// Settings (layout data): _timeout (seconds, 1 by default).
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/ui/Button.h"

namespace Tidewell {

class ThrottledButton : public Engine::Component {
public:
    float Timeout() const { return _timeout; }
    void SetTimeout(float seconds) { _timeout = seconds; }

    JSON_FIELDS(_timeout)

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnClick();
    Engine::Routine Unlock();

    float _timeout = 1;
    UI::Button* _button = nullptr;
    Engine::Connection _click;
};

}  // namespace Tidewell
