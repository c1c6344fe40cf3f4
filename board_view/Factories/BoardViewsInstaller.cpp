/*
 * Registers the board's view factories in a container. InstallBindings goes through the view
 * classes one by one, and BindFactory builds a factory object for each on the spot, giving it the
 * container, loader, scene, template path and parent name it needs to make views later. Two more
 * factories, which choose among these by the piece's class, are then bound by type for the
 * container to build.
 */
#include "board_view/Factories/BoardViewsInstaller.h"

#include "board_view/Factories/ElementViewFactory.h"
#include "board_view/Factories/FloorViewFactory.h"
#include "board_view/Features/EmitterView.h"
#include "board_view/Features/SlotFeatureViews.h"
#include "board_view/Field/ObstacleView.h"
#include "board_view/Overlays/RouteView.h"
#include "board_view/Pieces/SeagullView.h"

#include <memory>

namespace Tidewell::Game {

namespace {

// TFactory must be a concrete class that takes these five arguments. A view derived from
// BaseElementView therefore has to declare its own Factory, because the one it would inherit is
// abstract and make_shared could not create it.
template <class TFactory>
void BindFactory(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene,
                 const std::string& parent, const char* view) {
    // "ChipView" becomes "Layouts/Board/ChipView". The std::string is needed because two const
    // char pointers cannot be added.
    container.BindInstance(std::make_shared<TFactory>(container, loader, scene,
                                                      std::string(BoardViewsInstaller::LayoutFolder) + view, parent));
}

}  // namespace

void BoardViewsInstaller::InstallBindings(Inject::Container& container, UI::LayoutLoader& loader, Engine::Scene& scene,
                                          const std::string& parent) {
    // Pooled.
    BindFactory<ChipView::Factory>(container, loader, scene, parent, "ChipView");
    BindFactory<BombView::Factory>(container, loader, scene, parent, "BombView");
    BindFactory<PoliceView::Factory>(container, loader, scene, parent, "PoliceView");
    BindFactory<JokerView::Factory>(container, loader, scene, parent, "JokerView");
    BindFactory<SeagullView::Factory>(container, loader, scene, parent, "SeagullView");
    // A new instance per call.
    BindFactory<BlockView::Factory>(container, loader, scene, parent, "BlockView");
    // The name is plain text that the compiler does not compare with the factory type, so a new or
    // renamed view needs both changed together, along with its layout template.
    BindFactory<BlockDummyView::Factory>(container, loader, scene, parent, "BlockDummyView");
    BindFactory<ChargeView::Factory>(container, loader, scene, parent, "ChargeView");
    BindFactory<ContainerView::Factory>(container, loader, scene, parent, "ContainerView");
    BindFactory<ContainerDummyView::Factory>(container, loader, scene, parent, "ContainerDummyView");
    BindFactory<RandomContainerView::Factory>(container, loader, scene, parent, "RandomContainerView");
    BindFactory<RandomContainerDummyView::Factory>(container, loader, scene, parent, "RandomContainerDummyView");
    BindFactory<ChestView::Factory>(container, loader, scene, parent, "ChestView");
    BindFactory<OilView::Factory>(container, loader, scene, parent, "OilView");
    BindFactory<PadView::Factory>(container, loader, scene, parent, "PadView");
    BindFactory<SpreadView::Factory>(container, loader, scene, parent, "SpreadView");
    BindFactory<StripView::Factory>(container, loader, scene, parent, "StripView");
    BindFactory<EmitterView::Factory>(container, loader, scene, parent, "EmitterView");
    BindFactory<TurnView::Factory>(container, loader, scene, parent, "TurnView");
    BindFactory<TrapView::Factory>(container, loader, scene, parent, "TrapView");
    BindFactory<ExitView::Factory>(container, loader, scene, parent, "ExitView");
    BindFactory<RouteView::Factory>(container, loader, scene, parent, "RouteView");
    BindFactory<ObstacleView::Factory>(container, loader, scene, parent, "ObstacleView");
    // The two that dispatch by the piece's class.
    container.BindInterfacesAndSelfTo<ElementViewFactory, BaseElementView::Factory>();
    // Bound under its own class alone, so users ask for FloorViewFactory by name, while
    // ElementViewFactory can also be requested as BaseElementView::Factory.
    container.Bind<FloorViewFactory>();
}

}  // namespace Tidewell::Game
