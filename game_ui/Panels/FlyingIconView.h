#pragma once
// A pooled icon in the world with a "+n" label that pops up, sways and fades; in its scoring forms it bobs and
// its number counts up. The game scene keeps a pool of them ready. Each emit ends by going back to the pool
// (or, out of a pool, by destroying itself).
// Template: _sprites (the icons' sprite names, indexed by IconType). The icon's renderer and the label are made
// on the children "Icon" and "Score" when the view is created.
#include <memory>
#include <string>
#include <vector>

#include "board_view/ViewPool.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/json/Fields.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Vector2.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/tween/Sequence.h"

namespace Tidewell::Game {

class FlyingIconView : public View {
public:
    enum class IconType { FireworkEvent = 0, Cherry = 2, BlueBerry = 3 };

    static constexpr int IconOrder = 2000;
    static constexpr int ScoreOrder = 2001;
    static constexpr float ScoreFontSize = 0.45f;

    class Factory : public ViewPool<FlyingIconView> {
    public:
        using ViewPool<FlyingIconView>::ViewPool;
        FlyingIconView& Create() { return Spawn(); }
    };

    void Initialize(Render::Vector2 localPosition, int score, IconType type);
    void EmitSimpleAnimation();
    void EmitScoringAnimation(int score);
    void EmitLongScoringAnimation();
    void FinishLongScoringAnimation();
    void IncrementScore();
    void Dispose();

    void OnTakenFromPool(IViewPool<FlyingIconView>& pool) { _pool = &pool; }
    void OnReturnedToPool();

    int Score() const { return _score; }
    const std::string& ScoreText() const;
    Render::SpriteRenderer* Renderer() const { return _renderer.Get(); }
    RichText::RichTextRenderer* Label() const { return _scoreText.Get(); }
    const Tween::Sequence& Running() const { return _sequence; }

    JSON_FIELDS(_sprites)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Begin();
    void ShowScore(const std::string& text);
    Tween::Handle FadeIcon(float to, double seconds) const;
    Tween::Handle FadeLabel(float to, double seconds) const;
    // The scoring forms' appearance, sway and bob.
    void AppearSwayAndBob();

    std::vector<std::string> _sprites;
    Engine::Ref<Render::SpriteRenderer> _renderer;
    Engine::Ref<RichText::RichTextRenderer> _scoreText;
    IViewPool<FlyingIconView>* _pool = nullptr;
    Tween::Sequence _sequence;
    int _score = 0;
};

}  // namespace Tidewell::Game
