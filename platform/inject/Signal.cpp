/*
 * Supplies argument-independent signal parts; the forget callable must not outlive its signal.
 */
#include "platform/inject/Signal.h"

namespace Inject {

SignalBase::~SignalBase() = default;

std::function<void()> SignalBase::ForgetWhenEmptied() {
    return [this] { Forget(); };
}

}  // namespace Inject
