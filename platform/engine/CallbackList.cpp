/*
 * Wraps each added callback in a guard that skips an empty function and logs whatever is thrown,
 * then keeps it in the event that Run raises.
 */
#include "platform/engine/CallbackList.h"

#include <exception>
#include <utility>

#include "platform/engine/Log.h"

namespace Engine {

Connection CallbackList::Add(std::function<void()> callback) {
    return _callbacks.Add([callback = std::move(callback)] {
        if (!callback) return;
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Error("Callback failed with an unknown exception");
        }
    });
}

void CallbackList::Run() { _callbacks.Raise(); }

}  // namespace Engine
