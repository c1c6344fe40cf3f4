#pragma once
// A charge: a sprite for its level (1, or 2 for any other) turned with its direction, over water waves.
// It plays no animation when it moves. Not pooled; alpha is a stored number only. Template: _renderer
// (the node its sprite is drawn on), _chargeSpriteLevel1 and _chargeSpriteLevel2 (sprite names),
// _rendererWaves (the waves skeleton's node) and _wavesSkeleton (its data).
#include "board_view/BaseElementView.h"
#include "core/Views/ViewFactory.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/skeleton/SkeletonAnimation.h"

#include <string>

namespace Tidewell::Game {

class Charge;

class ChargeView : public BaseElementView {
public:
    using Factory = ViewFactory<ChargeView>;

    static constexpr const char* DestroySoundId = "penguin_goal";

    void Initialize(const Charge& charge);
    void Redirect(ElementDirection direction) override;
    const std::string& SpriteName(int level) const { return level == 1 ? _chargeSpriteLevel1 : _chargeSpriteLevel2; }

    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }
    int Layer() const override;
    void SetLayer(int layer) override;
    void InitLayer(int layer) override;
    void PoseForReveal() override { SetAlpha(0); }
    void Reveal(bool isDecorated) override;
    void RemoveElement(bool ignoreDestroyAinmation, const RemoveElementOptions& options, Action onComplete) override;

    Render::SpriteRenderer* Renderer() const { return _spriteRenderer.Get(); }
    Skeleton::SkeletonAnimation* Waves() const { return _waves.Get(); }

    JSON_FIELDS_DERIVED(BaseElementView, _renderer, _chargeSpriteLevel1, _chargeSpriteLevel2, _rendererWaves,
                        _wavesSkeleton)

protected:
    void Awake() override;

private:
    UI::ComponentRef<Engine::Node> _renderer;
    std::string _chargeSpriteLevel1;
    std::string _chargeSpriteLevel2;
    UI::ComponentRef<Engine::Node> _rendererWaves;
    std::string _wavesSkeleton;
    Engine::Ref<Render::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Skeleton::SkeletonAnimation> _waves;
    float _alpha = 1;
};

}  // namespace Tidewell::Game
