/*
 * Binds the event queue, its send timer, the publisher and the repository; the last two go under
 * the interfaces that the TallybirdEvents constructor asks for.
 */
#include "online/Tallybird/TallybirdInstaller.h"

#include "online/Tallybird/ServerEventsDataPublisher.h"
#include "online/Tallybird/TallybirdEvents.h"

namespace Tidewell::Tallybird {

void TallybirdInstaller::Install(Inject::Container& container) {
    container.Bind<EventsSendTimer>();
    container.Bind<TallybirdEvents>();
    container.BindInterfacesTo<ServerEventsDataPublisher, IEventsDataPublisher>();
    container.BindInterfacesTo<SQLiteEventsDataRepository, IEventsDataRepository>();
}

}  // namespace Tidewell::Tallybird
