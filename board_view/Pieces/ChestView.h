#pragma once
// A chest: a closed (level 2) or opened (level 1) sprite; the field view switches every chest when the
// chests switch. Not pooled; alpha is a stored number only. Template: _renderer (the node its sprite is
// drawn on), _chestOpened and _chestClosed (sprite names).
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"
#include "platform/render/SpriteRenderer.h"

#include <string>

namespace Tidewell::Game {

class Chest;

class ChestView : public BaseElementView {
public:
    using Factory = ViewFactory<ChestView>;

    static constexpr const char* DestroySoundId = "trash_destroy";

    void Initialize(const Chest& chest);
    // Throws "Unknown element type" for a level other than 1 or 2.
    void Switch(int level);

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;

    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }
    const std::string& SpriteName(int level) const;

    JSON_FIELDS_DERIVED(BaseElementView, _renderer, _chestOpened, _chestClosed)

protected:
    void Awake() override;

private:
    Engine::Routine RemovalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _renderer;
    std::string _chestOpened;
    std::string _chestClosed;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
