#pragma once
// A container piece: a sprite and one small chip picture per colour it holds, in rows of three. Not
// pooled; its removal takes one physics step. Alpha is a stored number only: posing it for a reveal
// does not hide it. Template: _renderer (the node its sprite is drawn on), _sprite (the sprite name),
// _chipTemplate (an inactive ContainerChipView whose settings every chip copies).
#include "board_view/BaseElementView.h"
#include "board_view/Pieces/ContainerChipView.h"
#include "core/Views/ViewFactory.h"
#include "platform/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace Tidewell::Game {

class Container;

class ContainerView : public BaseElementView {
public:
    using Factory = ViewFactory<ContainerView>;

    void Initialize(const Container& container);
    void InitChips(const std::vector<ElementColor>& colors);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;

    const std::vector<Engine::Ref<ContainerChipView>>& Chips() const { return _chips; }
    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, _renderer, _sprite, _chipTemplate)

protected:
    void Awake() override;
    void Setup(const std::shared_ptr<std::vector<ElementColor>>& colors);

private:
    Engine::Routine RemovalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _renderer;
    std::string _sprite;
    UI::ComponentRef<ContainerChipView> _chipTemplate;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    std::vector<Engine::Ref<ContainerChipView>> _chips;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
