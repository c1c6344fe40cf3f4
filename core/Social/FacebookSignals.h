#pragma once
// Requests of the interface to connect and disconnect the Facebook account (project-wide).
#include "platform/inject/Signal.h"

namespace Tidewell {

class LogInUsingFacebookSignal : public Inject::Signal<> {};
class LogOutFacebookSignal : public Inject::Signal<> {};

}  // namespace Tidewell
