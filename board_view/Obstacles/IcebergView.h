#pragma once
// An iceberg the iceberg step spawns on its cells: one sprite, shown at once. Pooled. Alpha is a stored
// number only. Template: _renderer names the node its sprite is drawn on, _sprite the sprite.
#include "board_view/BaseElementView.h"
#include "board_view/Factories/PooledViewFactory.h"
#include "platform/render/SpriteRenderer.h"

#include <string>

namespace Tidewell::Game {

class Iceberg;

class IcebergView : public BaseElementView {
public:
    using Factory = PooledViewFactory<IcebergView, BaseElementView>;

    static constexpr const char* DestroySoundId = "trash_destroy";

    void Initialize(const Iceberg& iceberg);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;

    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, _renderer, _sprite)

protected:
    void Awake() override;

private:
    Engine::Routine RemovalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _renderer;
    std::string _sprite;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
