#pragma once
#include "platform/inject/Container.h"

namespace Tidewell::TWSAnalytics {

// The send timer, the client, the server publisher (as IEventsDataPublisher) and the local database (as
// IEventsDataRepository), single instances, in that order.
struct TWSAnalyticsInstaller {
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::TWSAnalytics
