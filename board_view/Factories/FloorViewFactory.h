#pragma once
// Makes the view of any floor: it picks the view class by the floor's class, creates the view from that
// class's own factory, gives it the scene's services and initialises it from the floor and the level's
// animation flags. A strip's dummy cell is drawn by a strip view. A null floor, or a class no row knows,
// throws "Unknown floor type".
// The board-wide oil overlay belongs to the field view, which hands it over before it builds the floors.
#include "board_view/Floors/BaseFloorView.h"
#include "board_view/Floors/OilView.h"
#include "board_view/Floors/PadView.h"
#include "board_view/Floors/SpreadView.h"
#include "board_view/Floors/StripView.h"
#include "platform/inject/Inject.h"

#include <memory>

namespace Tidewell::Game {

class Game;
class IFloor;

class FloorViewFactory {
public:
    INJECT(FloorViewFactory(std::shared_ptr<Game> game, std::shared_ptr<OilView::Factory> oilViewFactory,
                            std::shared_ptr<PadView::Factory> padViewFactory,
                            std::shared_ptr<SpreadView::Factory> spreadViewFactory,
                            std::shared_ptr<StripView::Factory> stripViewFactory,
                            Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                            Inject::Optional<Engine::Resources> resources));

    BaseFloorView& Create(const std::shared_ptr<IFloor>& floor);

    void SetCommonOil(CommonOilView* commonOil) { _services.CommonOil = commonOil; }

private:
    std::shared_ptr<Game> _game;
    std::shared_ptr<OilView::Factory> _oilViewFactory;
    std::shared_ptr<PadView::Factory> _padViewFactory;
    std::shared_ptr<SpreadView::Factory> _spreadViewFactory;
    std::shared_ptr<StripView::Factory> _stripViewFactory;
    FloorViewServices _services;
};

}  // namespace Tidewell::Game
