#pragma once
// A routine's wait for a tween: over once the tween completed (IsComplete) or is no longer alive
// (killed, or its target destroyed), so a killed tween never leaves a routine waiting. A tween that
// loops for ever ends the wait only when killed.
//     co_await Tween::WaitForCompletion{Tween::Scale(star, 1.0f, 0.35)};
#include "platform/engine/IWait.h"
#include "platform/tween/Handle.h"

namespace Tween {

class WaitForCompletion final : public Engine::IWait {
public:
    explicit WaitForCompletion(Handle tween) : _tween(tween) {}
    bool KeepWaiting() override { return _tween.IsActive() && !_tween.IsComplete(); }

private:
    Handle _tween;
};

}  // namespace Tween
