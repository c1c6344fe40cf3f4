/*
 * Gives the request for a mail its own signal type, carrying MailToOptions.
 */
#pragma once
#include "core/Platform/MailToOptions.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

class MailToSignal : public Inject::Signal<MailToOptions> {};

}  // namespace Tidewell
