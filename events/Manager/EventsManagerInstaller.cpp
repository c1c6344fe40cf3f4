/*
 * Wires the live-event services into the container and decides which event kinds can exist at run
 * time. Install fills a table of type keys and makers and binds it for the factory, then binds the
 * manager, the manifest source and the state store. The factory looks each record's type key up in
 * that table and throws when the key is missing.
 */
#include "events/Manager/EventsManagerInstaller.h"

#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Kinds/RaceEvent.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/Kinds/UnlimitedMadnessEvent.h"
#include "events/LuckyCameraEvent.h"
#include "events/Manager/EventsManager.h"
#include "events/Manager/LocalEventsRepository.h"
#include "events/Manager/NetworkManifestLoader.h"
#include "events/PiggyBankEvent.h"
#include "events/SaleChainEvent.h"
#include "events/StarTournamentEvent.h"

namespace Tidewell::Events {

void EventsManagerInstaller::Install(Inject::Container& container) {
    auto types = std::make_shared<GameEventTypes>();
    RegisterEventTypes(*types);
    // The factory keeps only a reference to this table, so the table has to live as long as the
    // factory does.
    container.BindInstance(types).WhenInjectedInto<GameEventFactory>();
    container.Bind<GameEventFactory>();
    container.BindInterfacesTo<EventsManager, IEventsManager>();
    container.Bind<IEventsManifestLoader, NetworkManifestLoader>();
    container.Bind<IEventsRepository, LocalEventsRepository>();
}

// The other kinds ("moneybox", "first_time", "score_tournament", "awards_cascade", "sale_chain", "race") join
// here, in that order around these, as each is built.
void EventsManagerInstaller::RegisterEventTypes(GameEventTypes& types) {
    // Lookup takes the first entry with a matching key, so a second registration under the same
    // key would have no effect.
    types.Register<PiggyBankEvent>(PiggyBankEvent::EventType);
    types.Register<LuckyCameraEvent>(LuckyCameraEvent::EventType);
    types.Register<StarTournamentEvent>(StarTournamentEvent::EventType);
    types.Register<UnlimitedMadnessEvent>(UnlimitedMadnessEvent::EventType);
    types.Register<CascadingAwardGameEvent>(CascadingAwardGameEvent::EventType);
    types.Register<SaleChainEvent>(SaleChainEvent::EventType);
    types.Register<RaceEvent>(RaceEvent::EventType);
    types.Register<ScoreTournamentEvent>(ScoreTournamentEvent::EventType);
}

}  // namespace Tidewell::Events
