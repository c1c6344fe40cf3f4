/*
 * Gives a container's extra cell a view with nothing to draw: setting up only assigns the base
 * layer, and removal passes onComplete to the base class, so callers can wait for it as for a
 * visible piece.
 */
#include "board_view/Pieces/ContainerDummyView.h"

#include "board/Elements/Dummies/ContainerDummy.h"
#include "board_view/FieldViewUtils.h"
#include "platform/ui/ComponentRegistry.h"

#include <utility>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ContainerDummyView> registration;

}  // namespace

void ContainerDummyView::Initialize(const ContainerDummy& dummy) {
    (void)dummy;
    InitLayer(FieldViewUtils::Layers::Base);
}

void ContainerDummyView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options,
                                       Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    RemoveAfterFixedStep(std::move(onComplete));
}

}  // namespace Tidewell::Game
