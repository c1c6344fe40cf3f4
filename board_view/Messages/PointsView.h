#pragma once
// The pooled "+points" popup. On the board it rises from a cell in the world (Show); under an interface
// canvas (the moves panel) it rises as an interface label (ShowMove). Each showing runs one sequence and ends
// by going back to the pool it came from; without a pool it destroys itself.
// Template: `text` (an interface label, on whose node the world text is made too), the eight colours of the
// label by the points' colour (`_whiteFontMaterial` for points without one), `_worldFontScale` (the world
// text's size to the font size asked, so a popup reads at the board's scale), and a canvas group on the view's
// own node (its alpha, under a canvas).
#include <memory>
#include <optional>
#include <string>

#include "board/Elements/Base/ElementColor.h"
#include "board_view/ViewPool.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "platform/engine/Ref.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Color.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class PointsView : public View, public Inject::Injectable<PointsView> {
public:
    static constexpr const char* ShowBigSoundId = "chips_score";
    static constexpr const char* ShowSmallSoundId = "goals_score";
    static constexpr const char* ShowMoveSoundId = "moves_count";
    static constexpr float FontSizeField = 0.75f;
    static constexpr float FontSizeMoves = 58;
    static constexpr const char* SortingLayer = "UI";

    // The pool the board view and the moves panel take popups from.
    class Factory : public ViewPool<PointsView> {
    public:
        using ViewPool<PointsView>::ViewPool;
        PointsView& Create() { return Spawn(); }
    };

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void SetAudioPlayer(std::shared_ptr<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }

    void Initialize(const std::string& points, std::optional<ElementColor> color = std::nullopt);
    // The board's popup: from an emitter cell it rises high; a big score shows at once, whatever the delay.
    void Show(bool highAnimation, bool isBigScore, float delay);
    // The moves panel's popup, over `totalDuration` seconds.
    void ShowMove(float totalDuration);
    // Back to the pool (or gone, without one).
    void Dispose();

    void OnTakenFromPool(IViewPool<PointsView>& pool) { _pool = &pool; }
    void OnReturnedToPool();

    const std::string& Text() const { return _shown; }
    Render::Color TextColor() const { return _color; }
    float Alpha() const { return _alpha; }
    float FontSize() const { return _fontSize; }
    // The world text (on the board); null before the view woke.
    RichText::RichTextRenderer* WorldText() const { return _worldText.Get(); }
    UI::Label* CanvasText() const { return text.Get(); }
    // The sequence running now, inert when none.
    const Tween::Sequence& Running() const { return _sequence; }

    JSON_FIELDS(text, _whiteFontMaterial, _blueFontMaterial, _purpleFontMaterial, _redFontMaterial, _greenFontMaterial,
                _cyanFontMaterial, _yellowFontMaterial, _orangeFontMaterial, _worldFontScale)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Render::Color ColorOf(std::optional<ElementColor> color) const;
    // Which text draws: the interface label under a canvas, the world text elsewhere.
    void Place(float fontSize);
    void SetAlpha(float alpha);
    void Begin();
    void PlaySound(const char* id);

    UI::LayoutMember<UI::Label> text;
    Render::Color _whiteFontMaterial = Render::Color::White();
    Render::Color _blueFontMaterial = Render::Color::White();
    Render::Color _purpleFontMaterial = Render::Color::White();
    Render::Color _redFontMaterial = Render::Color::White();
    Render::Color _greenFontMaterial = Render::Color::White();
    Render::Color _cyanFontMaterial = Render::Color::White();
    Render::Color _yellowFontMaterial = Render::Color::White();
    Render::Color _orangeFontMaterial = Render::Color::White();
    float _worldFontScale = 1;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ref<RichText::RichTextRenderer> _worldText;
    IViewPool<PointsView>* _pool = nullptr;
    Tween::Sequence _sequence;
    std::string _shown;
    Render::Color _color = Render::Color::White();
    float _alpha = 1;
    float _fontSize = FontSizeField;
};

}  // namespace Tidewell::Game
