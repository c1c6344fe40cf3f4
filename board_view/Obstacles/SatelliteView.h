#pragma once
// A satellite at level 2 (switched off) or 1 (switched on), one sprite per level. A hit at level 2 removes
// this view while the board at once makes the level-1 view in its place; the level-1 satellites leave
// together. Alpha is a stored number only. Template: _renderer names the node its sprite is drawn on,
// _satelliteOff and _satelliteOn the sprites of level 2 and 1.
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"
#include "platform/render/SpriteRenderer.h"

#include <string>

namespace Tidewell::Game {

class Satellite;

class SatelliteView : public BaseElementView {
public:
    using Factory = ViewFactory<SatelliteView>;

    static constexpr const char* DestroySoundId = "trash_destroy";

    // Throws "Unknown element type" for a level other than 1 or 2.
    void Initialize(const Satellite& satellite);
    const std::string& GetSpriteByLevel(int level) const;

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override;
    void SetLayer(int layer) override;
    void RemoveElement(bool isTargetElement, const RemoveElementOptions& options, Action onComplete) override;

    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, _renderer, _satelliteOff, _satelliteOn)

protected:
    void Awake() override;

private:
    Engine::Routine RemovalRoutine(std::uint64_t id, Action onComplete);

    UI::ComponentRef<Engine::Node> _renderer;
    std::string _satelliteOff;
    std::string _satelliteOn;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
