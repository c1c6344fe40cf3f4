/*
 * Chooses a floor's view by testing its class in turn, then takes the view through the same three
 * steps: create it from its own factory, hand it the shared services with Construct, and only then
 * Initialize it from the floor. The constructor refuses a missing game record or view factory, so
 * Create uses them without further checks. The shared oil overlay starts out null and is filled in
 * through SetCommonOil, which has to happen before the floors that need it are created.
 */
#include "board_view/Factories/FloorViewFactory.h"

#include "board/Elements/Dummies/StripDummy.h"
#include "board/Elements/Floors/Pad.h"
#include "board/Elements/Floors/Strip.h"
#include "board/Elements/Pieces/Oil.h"
#include "board/Elements/Pieces/Spread.h"
#include "board/Game.h"

#include <stdexcept>

namespace Tidewell::Game {

namespace {

// Passes the pointer through or throws, which lets the constructor check each dependency inside
// its initialiser list. The game record goes through it too, so a missing one gives the same
// message.
template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> factory) {
    if (factory == nullptr) throw std::logic_error("Floor view factory is not bound");
    return factory;
}

}  // namespace

// The audio player and the resources are optional and skip the Required check, so either may reach
// the views empty. The last service, the common oil view, is null until SetCommonOil is called.
FloorViewFactory::FloorViewFactory(std::shared_ptr<Game> game, std::shared_ptr<OilView::Factory> oilViewFactory,
                                   std::shared_ptr<PadView::Factory> padViewFactory,
                                   std::shared_ptr<SpreadView::Factory> spreadViewFactory,
                                   std::shared_ptr<StripView::Factory> stripViewFactory,
                                   Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                                   Inject::Optional<Engine::Resources> resources)
    : _game(Required(std::move(game))), _oilViewFactory(Required(std::move(oilViewFactory))),
      _padViewFactory(Required(std::move(padViewFactory))), _spreadViewFactory(Required(std::move(spreadViewFactory))),
      _stripViewFactory(Required(std::move(stripViewFactory))), _services{std::move(audioPlayer), std::move(resources),
                                                                          nullptr} {}

BaseFloorView& FloorViewFactory::Create(const std::shared_ptr<IFloor>& floor) {
    if (floor == nullptr) throw std::logic_error("Unknown floor type");
    const IFloor* f = floor.get();
    if (const auto* oil = dynamic_cast<const Oil*>(f)) {
        OilView& view = _oilViewFactory->Create();
        // The services are passed as they stand at this moment, and before Initialize, so that
        // they are in place when the view sets itself up.
        view.Construct(_services);
        view.Initialize(*oil, _game->HasIdles);
        return view;
    }
    if (const auto* pad = dynamic_cast<const Pad*>(f)) {
        PadView& view = _padViewFactory->Create();
        view.Construct(_services);
        view.Initialize(*pad, _game->HasIdles);
        return view;
    }
    if (const auto* spread = dynamic_cast<const Spread*>(f)) {
        SpreadView& view = _spreadViewFactory->Create();
        view.Construct(_services);
        view.Initialize(*spread, _game->HasAnimations, _game->HasIdles);
        return view;
    }
    if (const auto* strip = dynamic_cast<const Strip*>(f)) {
        StripView& view = _stripViewFactory->Create();
        view.Construct(_services);
        view.Initialize(*strip);
        return view;
    }
    // A dummy is a class of its own, not matched by the Strip test above, yet it shares the
    // strip's factory and view class. The overload of Initialize taken here is the one for the
    // dummy.
    if (const auto* dummy = dynamic_cast<const StripDummy*>(f)) {
        StripView& view = _stripViewFactory->Create();
        view.Construct(_services);
        view.Initialize(*dummy);
        return view;
    }
    throw std::logic_error("Unknown floor type");
}

}  // namespace Tidewell::Game
