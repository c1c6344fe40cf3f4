#pragma once
// The buy requests of the windows. Each scene that sells declares them by binding its buy commands.
#include <string>

#include "platform/inject/Signal.h"

namespace Tidewell::Purchasing {

// Buy one catalogue product by its id.
class BuyStoreProductSignal : public Inject::Signal<std::string> {};
// Buy the piggy bank of the running piggy-bank event.
class BuyPiggyBankSignal : public Inject::Signal<> {};

}  // namespace Tidewell::Purchasing
