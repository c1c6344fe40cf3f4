/*
 * Holds one process-wide flag in a relaxed atomic: readable from any thread, ordering no other
 * data.
 */
#include "platform/audio/InputFocus.h"

#include <atomic>

namespace Sound {

namespace {
std::atomic<bool> hasFocus{true};
}

bool InputFocus::Has() { return hasFocus.load(std::memory_order_relaxed); }

void InputFocus::Set(bool focus) { hasFocus.store(focus, std::memory_order_relaxed); }

}  // namespace Sound
