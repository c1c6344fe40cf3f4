#include "board_view/Pieces/ContainerDummyView.h"

#include "board/Elements/Dummies/ContainerDummy.h"
#include "board_view/FieldViewUtils.h"
#include "platform/ui/ComponentRegistry.h"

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
    SetLayer(FieldViewUtils::Layers::Animation);
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine ContainerDummyView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
