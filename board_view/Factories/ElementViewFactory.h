#pragma once
// Makes the view of any board piece: it picks the view class by the piece's class, creates the view from
// that class's own factory and initialises it from the piece and the level's animation flags
// (`Game.HasAnimations`, `Game.HasIdles`). A rope or dirt decorator's inner piece gets its view first, by
// the same dispatch, and the decorator's view carries it. A null piece, or a class no row knows, throws
// "Unknown element type".
// Kinds whose views are still to come have no row: their pieces throw like any unknown class.
#include "board_view/BaseElementView.h"
#include "board_view/Pieces/BlockDummyView.h"
#include "board_view/Pieces/BlockView.h"
#include "board_view/Pieces/BombView.h"
#include "board_view/Pieces/ChargeView.h"
#include "board_view/Pieces/ChestView.h"
#include "board_view/Pieces/ChipView.h"
#include "board_view/Pieces/ContainerDummyView.h"
#include "board_view/Pieces/ContainerView.h"
#include "board_view/Pieces/JokerView.h"
#include "board_view/Pieces/PoliceView.h"
#include "board_view/Pieces/RandomContainerDummyView.h"
#include "board_view/Pieces/RandomContainerView.h"
#include "platform/inject/Inject.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tidewell::Game {

class Game;

class ElementViewFactory : public BaseElementView::Factory {
public:
    INJECT(ElementViewFactory(std::shared_ptr<Game> game, std::shared_ptr<ChipView::Factory> chipViewFactory,
                              std::shared_ptr<BombView::Factory> bombViewFactory,
                              std::shared_ptr<PoliceView::Factory> policeViewFactory,
                              std::shared_ptr<JokerView::Factory> jokerViewFactory,
                              std::shared_ptr<BlockView::Factory> blockViewFactory,
                              std::shared_ptr<BlockDummyView::Factory> blockDummyViewFactory,
                              std::shared_ptr<ChargeView::Factory> chargeViewFactory,
                              std::shared_ptr<ContainerView::Factory> containerViewFactory,
                              std::shared_ptr<ContainerDummyView::Factory> containerDummyViewFactory,
                              std::shared_ptr<RandomContainerView::Factory> randomContainerViewFactory,
                              std::shared_ptr<RandomContainerDummyView::Factory> randomContainerDummyViewFactory,
                              std::shared_ptr<ChestView::Factory> chestViewFactory));

    BaseElementView& Create(const std::shared_ptr<IElement>& element) override;

    // Whether the dummy's back neighbour (opposite to its direction) holds the chain's block.
    static bool CheckBlockDummyNear(const IElement& blockDummy);
    // The dummy's distance from its block along the chain: 1 beside it, at most 50.
    static int CalaulateBlockDummyLevel(const IElement& blockDummy);

private:
    using Make = std::function<BaseElementView&(const std::shared_ptr<IElement>&)>;
    struct Row {
        std::function<bool(const IElement&)> matches;
        Make make;
    };

    // A row for `TElement` and its subclasses: the view from `factory`, then `initialize(view, element)`.
    template <class TElement, class TFactory, class Initialize>
    void Add(std::shared_ptr<TFactory> factory, Initialize initialize);
    // A row for a decorator that carries its inner piece's view: the inner view first (when it wraps a
    // piece), then the decorator's view, SetElementView, and only then `initialize`.
    template <class TDecorator, class TFactory, class Initialize>
    void AddDecorator(std::shared_ptr<TFactory> factory, Initialize initialize);

    std::shared_ptr<Game> _game;
    std::vector<Row> _rows;
};

}  // namespace Tidewell::Game
