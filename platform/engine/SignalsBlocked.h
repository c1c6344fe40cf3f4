#pragma once
// Every signal blocked on this thread while it lives; the previous mask comes back at its end.
//
//     {
//         const Engine::SignalsBlocked blocked;
//         _worker = std::jthread(...);   // starts with every signal blocked
//     }
//
// A new thread inherits the mask of the thread that starts it, so a thread started meanwhile (ours, or one a
// library starts inside the call) never runs a signal handler of the program: the kernel hands the program's
// signals to the main thread.
#include <signal.h>

namespace Engine {

class SignalsBlocked {
public:
    SignalsBlocked();
    ~SignalsBlocked();
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t _previous{};
};

}  // namespace Engine
