/*
 * Registers the parts of the analytics client with the container, which wires them together from
 * their constructors.
 */
#include "online/TWSAnalytics/TWSAnalyticsInstaller.h"

#include "online/TWSAnalytics/ServerEventsDataPublisher.h"
#include "online/TWSAnalytics/TWSAnalyticsEvents.h"

namespace Tidewell::TWSAnalytics {

void TWSAnalyticsInstaller::Install(Inject::Container& container) {
    container.Bind<EventsSendTimer>();
    container.Bind<TWSAnalyticsEvents>();
    // Bound under its interface because TWSAnalyticsEvents asks for an IEventsDataPublisher, not
    // for this class.
    container.BindInterfacesTo<ServerEventsDataPublisher, IEventsDataPublisher>();
    container.BindInterfacesTo<SQLiteEventsDataRepository, IEventsDataRepository>();
}

}  // namespace Tidewell::TWSAnalytics
