/*
 * Draws a container's sprite and adds a child chip view for each colour it holds. Setup empties
 * the chip list, builds the chips and then sets the layer, in that order because SetLayer reaches
 * only chips already in the list. Removal waits a fixed step before it reports completion and
 * disposes of the view.
 */
#include "board_view/Pieces/ContainerView.h"

#include "board/Elements/Pieces/Container.h"
#include "board_view/FieldViewUtils.h"
#include "board_view/Pieces/PieceArt.h"
#include "platform/ui/ComponentRegistry.h"

#include <string>

namespace Tidewell::Game {

namespace {

const UI::ComponentRegistration<ContainerView> registration;

}  // namespace

void ContainerView::Awake() {
    BaseElementView::Awake();
    Engine::Node& on = _renderer.Get() != nullptr ? *_renderer.Get() : GetNode();
    auto* renderer = on.GetComponent<Render::SpriteRenderer>();
    // _sprite is used only for a renderer made here; one already on the node keeps its own
    // picture.
    if (renderer == nullptr) renderer = &on.AddComponent<Render::SpriteRenderer>(PieceArt::Sprite(_sprite));
    _spriteRenderer = renderer;
}

void ContainerView::Initialize(const Container& container) { Setup(container.Colors); }

void ContainerView::Setup(const std::shared_ptr<std::vector<ElementColor>>& colors) {
    _chips.clear();
    // A null list counts as an empty container.
    InitChips(colors ? *colors : std::vector<ElementColor>{});
    InitLayer(FieldViewUtils::Layers::Base);
}

void ContainerView::InitChips(const std::vector<ElementColor>& colors) {
    Engine::Node& body = BodyTransform() != nullptr ? *BodyTransform() : GetNode();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        Engine::Node& node = body.CreateChild("Chip" + std::to_string(i));
        auto& chip = node.AddComponent<ContainerChipView>();
        // Must come before Initialize, which reads the copied names and scale. Without a template
        // the name list is empty and Initialize throws.
        if (const ContainerChipView* from = _chipTemplate.Get()) chip.CopySettings(*from);
        chip.Initialize(colors[i], static_cast<int>(i));
        _chips.emplace_back(chip);
    }
}

int ContainerView::Layer() const {
    const auto* renderer = _spriteRenderer.Get();
    return renderer != nullptr ? renderer->SortingOrder() : 0;
}

void ContainerView::SetLayer(int layer) {
    if (auto* renderer = _spriteRenderer.Get()) renderer->SetSortingOrder(layer);
    // A reference may have become null, hence the check. Chips add one themselves: layer 20 here
    // puts their pictures at 21.
    for (const auto& chip : _chips)
        if (ContainerChipView* each = chip.Get()) each->UpdateLayer(layer);
}

void ContainerView::RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) {
    (void)ignoreDestroyAinmation;
    (void)options;
    const std::uint64_t id = Hold([onComplete] {
        if (onComplete) onComplete();
    });
    // Once the routine has started it owns completion and disposal; the lines below serve only a
    // failed start.
    if (StartRoutine(RemovalRoutine(id, onComplete)).IsValid()) return;
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

Engine::Routine ContainerView::RemovalRoutine(std::uint64_t id, Action onComplete) {
    co_await Engine::WaitFixedStep{};
    if (Release(id) && onComplete) onComplete();
    Dispose();
}

}  // namespace Tidewell::Game
