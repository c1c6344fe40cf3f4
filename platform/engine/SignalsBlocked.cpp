/*
 * The mask belongs to the calling thread, so create and destroy the object on one thread.
 */
#include "platform/engine/SignalsBlocked.h"

#include <pthread.h>

namespace Engine {

SignalsBlocked::SignalsBlocked() {
    sigset_t all;
    ::sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &_previous);
}

SignalsBlocked::~SignalsBlocked() { ::pthread_sigmask(SIG_SETMASK, &_previous, nullptr); }

}  // namespace Engine
