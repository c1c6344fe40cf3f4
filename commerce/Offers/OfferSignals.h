#pragma once
// The offers' signals that the lobby declares. The offers manager and its commands are still to come.
#include "platform/inject/Signal.h"

namespace Tidewell::Offers {

// The running offer was replaced.
class OfferUpdateSignal : public Inject::Signal<> {};
// The running offer was bought.
class OfferBoughtSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Offers
