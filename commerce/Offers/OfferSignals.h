#pragma once
// The running offer was bought (the lobby ends it), or replaced (the lobby's offer button looks again).
#include "platform/inject/Signal.h"

namespace Tidewell::Offers {

class OfferBoughtSignal : public Inject::Signal<> {};
class OfferUpdateSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Offers
