/*
 * Drives a popup that can draw through either of two texts, one in the world and one on a canvas.
 * Initialize sets the words and the colour, then Show or ShowMove calls Place to choose the text
 * that draws, starts a fresh sequence and plays a sound. The sequence's last step is Dispose,
 * which hands the view back to its pool or destroys it. The views are reused, so each showing sets
 * its font size, scale and sequence again.
 */
#include "board_view/Messages/PointsView.h"

#include "platform/engine/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<PointsView> registration;

constexpr double FadeTime = 0.15;
constexpr double ScaleTime = 0.15;
constexpr double RiseTime = 0.45;
// Rises are in the node's local units: HighRise and LowRise serve the board popup, while MoveRise
// below is for the moves popup.
constexpr float HighRise = 1.2f;
constexpr float LowRise = 0.1f;
constexpr float LowScale = 0.85f;
constexpr float MoveScale = 1.5f;
constexpr double MoveScaleTime = 0.035;
constexpr float MoveRise = 15;
}  // namespace

void PointsView::Awake() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    Engine::Node& on = text.Get() != nullptr ? text.Get()->GetNode() : GetNode();
    // The world text is added to the label's node when there is a label, else to the view's own,
    // so both texts move with the same node.
    auto& world = on.AddComponent<RichText::RichTextRenderer>();
    world.SetSortingLayerName(SortingLayer);
    _worldText = Engine::Ref<RichText::RichTextRenderer>(&world);
}

void PointsView::OnDestroy() { _sequence.Kill(); }

Render::Color PointsView::ColorOf(std::optional<ElementColor> color) const {
    if (!color) return _whiteFontMaterial;
    switch (*color) {
        case ElementColor::Purple:
            return _purpleFontMaterial;
        case ElementColor::Blue:
            return _blueFontMaterial;
        case ElementColor::Red:
            return _redFontMaterial;
        case ElementColor::Yellow:
            return _yellowFontMaterial;
        case ElementColor::Green:
            return _greenFontMaterial;
        case ElementColor::Orange:
            return _orangeFontMaterial;
        case ElementColor::Cyan:
            return _cyanFontMaterial;
    }
    // Reached only by a value outside the seven cases above, which is shown like points without a
    // colour.
    return _whiteFontMaterial;
}

void PointsView::Initialize(const std::string& points, std::optional<ElementColor> color) {
    _shown = points;
    _color = ColorOf(color);
    if (RichText::RichTextRenderer* world = _worldText.Get()) {
        world->SetSortingLayerName(SortingLayer);
        world->SetMarkup(points);
    }
    if (UI::Label* label = text.Get()) label->SetPlainText(points);
    // The new colour reaches the texts only through SetAlpha, so it is called here with the alpha
    // unchanged.
    SetAlpha(_alpha);
}

void PointsView::Place(float fontSize) {
    _fontSize = fontSize;
    // Looked up at each showing rather than once in Awake, because the view may sit under a
    // different parent each time.
    const bool underCanvas = GetNode().GetComponentInParent<UI::Canvas>(true) != nullptr;
    if (RichText::RichTextRenderer* world = _worldText.Get()) {
        world->SetEnabled(!underCanvas);
        RichText::LayoutSettings settings = world->Settings();
        settings.fontSize = fontSize * _worldFontScale;
        settings.align = Render::TextAlign::Center;
        world->SetSettings(settings);
    }
    if (UI::Label* label = text.Get()) {
        label->SetEnabled(underCanvas);
        label->SetFontSize(fontSize);
    }
    SetAlpha(_alpha);
}

void PointsView::SetAlpha(float alpha) {
    _alpha = alpha;
    if (_canvasGroup != nullptr) _canvasGroup->SetAlpha(alpha);
    Render::Color color = _color;
    if (RichText::RichTextRenderer* world = _worldText.Get()) {
        // The colour's own alpha is kept as a factor: 0.5 in the colour and 0.5 of fade draw at
        // 0.25. The label below gets the plain colour, since its fade comes from the canvas group
        // and would otherwise count twice.
        color.a = _color.a * alpha;
        world->SetColor(color);
    }
    if (UI::Label* label = text.Get()) label->SetColor(_color);
}

void PointsView::Begin() {
    // Stops an earlier showing first, so that two sequences never pull at the same node and the
    // old one cannot dispose of the view during the new showing.
    _sequence.Kill();
    _sequence = Tween::NewSequence();
    _sequence.SetTarget(GetNode());
}

void PointsView::PlaySound(const char* id) {
    if (_audioPlayer != nullptr) _audioPlayer->Play(id, false, false);
}

void PointsView::Show(bool highAnimation, bool isBigScore, float delay) {
    Place(FontSizeField);
    Engine::Node& node = GetNode();
    // Only a big score without highAnimation skips the delay: Show(false, true, 0.3) starts at 0,
    // while Show(true, true, 0.3) starts at 0.3.
    const double at = highAnimation || !isBigScore ? delay : 0;
    const bool high = highAnimation || isBigScore;
    Begin();
    // The callbacks below hold this reference and test it, so they do nothing once the view is
    // gone.
    Engine::Ref<PointsView> self(this);
    Tween::Handle fade = Tween::To([self] { return self ? self->_alpha : 0.0f; },
                                   [self](float a) {
                                       if (self) self->SetAlpha(a);
                                   },
                                   0.0f, FadeTime)
                             .From()
                             .SetEase(Tween::Ease::OutCubic);
    // Zero scale is set at once, outside the sequence, to keep the popup unseen until the delay
    // has passed.
    node.SetLocalScale(Engine::Vector3{0, 0, 0});
    // The three tweens start together and the rise is the longest, so with a delay of 0.2 the
    // popup reaches full size at 0.35 and is disposed of at 0.65.
    _sequence.Insert(at, fade)
        .Insert(at, Tween::Scale(node, high ? 1.0f : LowScale, ScaleTime).SetEase(Tween::Ease::OutCubic))
        .Insert(
            at,
            Tween::MoveLocalY(node, high ? HighRise : LowRise, RiseTime).SetRelative().SetEase(Tween::Ease::OutCubic))
        .AppendCallback([self] {
            if (self) self->Dispose();
        });
    PlaySound(isBigScore ? ShowBigSoundId : ShowSmallSoundId);
}

void PointsView::ShowMove(float totalDuration) {
    Place(FontSizeMoves);
    Engine::Node& node = GetNode();
    // The showing takes one third of the duration plus the shrink. For 0.9 seconds it grows until
    // 0.035, rises until 0.3, shrinks until 0.335 and is then disposed of.
    const double third = totalDuration / 3.0;
    Begin();
    Engine::Ref<PointsView> self(this);
    node.SetLocalScale(Engine::Vector3{0, 0, 0});
    _sequence.Insert(0, Tween::Scale(node, MoveScale, MoveScaleTime).SetEase(Tween::Ease::OutCubic))
        .Insert(0, Tween::MoveLocalY(node, MoveRise, third).SetRelative().SetEase(Tween::Ease::Linear))
        .Insert(third, Tween::Scale(node, 0.0f, MoveScaleTime).SetEase(Tween::Ease::InCubic))
        .AppendCallback([self] {
            if (self) self->Dispose();
        });
    PlaySound(ShowMoveSoundId);
}

void PointsView::Dispose() {
    if (IViewPool<PointsView>* pool = _pool) {
        pool->Despawn(*this);
    } else {
        _sequence.Kill();
        Engine::Destroy(GetNode());
    }
}

void PointsView::OnReturnedToPool() {
    // The pool has to be set again through OnTakenFromPool before the next showing, since Dispose
    // without a pool destroys the node. The sequence is killed as well, so nothing moves or
    // disposes of the view while it lies in the pool.
    _pool = nullptr;
    _sequence.Kill();
    StopAllRoutines();
}

}  // namespace Tidewell::Game
