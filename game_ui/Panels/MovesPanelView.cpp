/*
 * Drives the moves counter and the preview of the next piece with tweens and routines. Initialize
 * comes first: it sets the count, the animation flag and the emit position that later calls read.
 * UpdateMoves passes each new count to a rule that starts or stops a looping warning routine. The
 * UpdateNextElement overloads cross-fade between the colour and booster backings, while OnMoveMade
 * fades to the neutral one and starts a burst whose last bubble raises OnBubbleComplete. When the
 * leftover moves are scored, a routine counts the label down from _currentMoves on a fixed time
 * schedule.
 */
#include "game_ui/Panels/MovesPanelView.h"

#include <algorithm>
#include <cmath>

#include "board_view/BoardViewArt.h"
#include "core/Random/LooksRandom.h"
#include "game_ui/Panels/BoardSpace.h"
#include "platform/engine/Node.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/tween/Ease.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {

// The lobby's screen panel already holds the plain name.
const bool registered = [] {
    // Runs during static initialisation; the bool exists only to give the lambda something to
    // initialise.
    UI::ComponentRegistry::AddProgramType(
        [](UI::ComponentRegistry& registry) { registry.RegisterAs<MovesPanelView>("GameMovesPanelView"); });
    return true;
}();

constexpr Render::Color WarningRed{1, 0, 0, 1};

// Blends each channel linearly, alpha included: t = 0 gives a, t = 1 gives b, and white to red at
// 0.5 gives (1, 0.5, 0.5, 1). t is not clamped.
Render::Color Mix(Render::Color a, Render::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Each dependency may be empty. The players, factories, settings and signals are tested before
// use, so a scene that lacks one still runs the panel without that effect; _resources is passed on
// as a raw pointer that may be null.
void MovesPanelView::Construct(Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                               Inject::Optional<BubbleView::Factory> bubbles, Inject::Optional<GameSettings> settings,
                               Inject::Optional<Engine::Resources> resources,
                               Inject::Optional<EmitLeftoverMoveBubblesSignal> emitLeftoverMoveBubbles,
                               Inject::Optional<StopLeftoverMoveBubblesSignal> stopLeftoverMoveBubbles,
                               Inject::Optional<PointsView::Factory> points) {
    _points = std::move(points);
    _audioPlayer = std::move(audioPlayer);
    _bubbles = std::move(bubbles);
    _settings = std::move(settings);
    _resources = std::move(resources);
    _emitLeftoverMoveBubbles = std::move(emitLeftoverMoveBubbles);
    _stopLeftoverMoveBubbles = std::move(stopLeftoverMoveBubbles);
}

// Finds or makes the two skeleton graphics. The loads use _resources, so injection has to come
// before this for them to get it. Either pointer may stay null, and the other methods test for
// that.
void MovesPanelView::Awake() {
    if (_movesLowAnimation && !_movesLowSkeleton.empty()) {
        if (auto data = BoardViewArt::LoadSkeleton(_resources.get(), _movesLowSkeleton)) {
            _warningSkeleton = _movesLowAnimation->GetComponent<Skeleton::SkeletonGraphic>();
            if (_warningSkeleton == nullptr)
                _warningSkeleton = &_movesLowAnimation->AddComponent<Skeleton::SkeletonGraphic>(data);
            _warningSkeleton->SetSortingLayerName("UI");
        }
    }
    if (_backgroundSkeleton) {
        _boosterSkeleton = _backgroundSkeleton->GetComponent<Skeleton::SkeletonGraphic>();
        // A skeleton already on the node is kept as it is. Otherwise the first booster's data
        // serves to create one, and UpdateNextElement swaps in the data of the booster actually
        // shown.
        if (_boosterSkeleton == nullptr && !_backgroundSkeletons.empty()) {
            if (auto data = BoardViewArt::LoadSkeleton(_resources.get(), _backgroundSkeletons.front())) {
                _boosterSkeleton = &_backgroundSkeleton->AddComponent<Skeleton::SkeletonGraphic>(data);
                _boosterSkeleton->SetSortingLayerName("UI");
            }
        }
    }
}

void MovesPanelView::OnDestroy() {
    // Fade and FadeBacking store their handles here, so no fade goes on calling into a panel that
    // is gone.
    for (auto& tween : _tweens) tween.Kill();
}

void MovesPanelView::Initialize(int moves, bool hasAnimations) {
    _isAnimation = false;
    _hasAnimations = hasAnimations;
    _currentMoves = moves;
    const Engine::Vector3 element = _elementView ? _elementView->GetNode().LocalPosition() : Engine::Vector3{};
    // A point in the panel's own local space, offset from the preview's place as it is now. It is
    // not worked out again if the preview moves, as it does during the final scoring.
    _bubbleEmitPosition = element - Engine::Vector3{45, 200, 0};
    if (_movesLabel) _movesLabel->SetText(std::to_string(moves));
    // Unlike UpdateMoves this plays no sound, and it consults the rule only for a low count, since
    // the flag was just cleared and there is nothing to stop.
    if (moves <= CRITICAL_MOVES_COUNT) ApplyWarningRule(moves);
}

void MovesPanelView::UpdateMoves(int moves) {
    _currentMoves = moves;
    if (_movesLabel) _movesLabel->SetText(std::to_string(moves));
    ApplyWarningRule(moves);
    PlaySound(UpdateSoundId);
}

// Keeps one warning going across updates: falling from 6 to 5 starts it, 4 to 1 leave it running,
// and 0 or a count back above 5 stops it. _isAnimation is what prevents a new routine on each low
// count.
void MovesPanelView::ApplyWarningRule(int moves) {
    if (moves <= CRITICAL_MOVES_COUNT && !_isAnimation) {
        _isAnimation = true;
        StartRoutine(WarningCycle());
    } else if (_isAnimation && (moves == 0 || moves > CRITICAL_MOVES_COUNT)) {
        StopWarning();
    }
}

void MovesPanelView::StopWarning() {
    // Clearing the flag does not cut the routine short; WarningCycle sees it at its next loop test
    // and then ends.
    _isAnimation = false;
    if (_warningSkeleton != nullptr) _warningSkeleton->State().ClearTrack(0);
    if (_movesLabel) _movesLabel->SetColor(Render::Color::White());
}

Engine::Routine MovesPanelView::WarningCycle() {
    while (_isAnimation) {
        float d = DefaultWarningSeconds;
        if (_warningSkeleton != nullptr && _warningSkeleton->IsValid()) {
            // Played once per pass rather than looped, so that the skeleton restarts together with
            // the label's pulse, whose length is taken from this animation.
            _warningSkeleton->State().SetAnimation(0, WarningAnimation, false);
            const float length = _warningSkeleton->State().AnimationDuration(WarningAnimation);
            if (length > 0) d = length;
        }
        _animationDuration = d;
        UI::Label* label = _movesLabel.Get();
        if (label == nullptr) {
            // The wait is needed even with no label to animate: without it the loop would spin
            // without ever suspending.
            co_await Engine::WaitSeconds{d};
            continue;
        }
        Engine::Node& node = label->GetNode();
        auto tint = [label](Render::Color from, Render::Color to, double seconds) {
            return Tween::To([] { return 0.0f; }, [label, from, to](float t) { label->SetColor(Mix(from, to, t)); },
                             1.0f, seconds)
                .SetEase(Tween::Ease::Linear)
                .SetTarget(*label);
        };
        // Starts from the label's present colour rather than from white, so the tint does not
        // jump.
        tint(label->GetColor(), WarningRed, 0.2 * d);
        Tween::Scale(node, 1.1f, 0.2 * d);
        co_await Engine::WaitSeconds{0.2 * d};
        Tween::Scale(node, 1.0f, 0.2 * d);
        co_await Engine::WaitSeconds{0.2 * d};
        Tween::Scale(node, 1.1f, 0.2 * d);
        co_await Engine::WaitSeconds{0.2 * d};
        tint(label->GetColor(), Render::Color::White(), 0.4 * d);
        Tween::Scale(node, 1.0f, 0.4 * d);
        co_await Engine::WaitSeconds{0.4 * d};
    }
}

// Fades from the image's current alpha and keeps the handle for OnDestroy. A missing image yields
// an empty handle, so callers need not test the template's optional images.
Tween::Handle MovesPanelView::Fade(UI::Image* image, float to, Tween::Ease ease) {
    if (image == nullptr) return {};
    Tween::Handle handle =
        Tween::To([image] { return image->Alpha(); }, [image](float a) { image->SetAlpha(a); }, to, FadeSeconds)
            .SetEase(ease)
            .SetTarget(*image);
    // Drops handles that are no longer active before adding one, or the list would grow with each
    // launch.
    _tweens.erase(std::remove_if(_tweens.begin(), _tweens.end(), [](const Tween::Handle& h) { return !h.IsActive(); }),
                  _tweens.end());
    _tweens.push_back(handle);
    return handle;
}

// Sets both the skeleton and any image on the node, while BackingAlpha reads the skeleton first. A
// fade therefore takes its start from the skeleton when both are there.
void MovesPanelView::SetBackingAlpha(float alpha) {
    if (!_backgroundSkeleton) return;
    if (_boosterSkeleton != nullptr) _boosterSkeleton->SetAlpha(alpha);
    if (auto* image = _backgroundSkeleton->GetComponent<UI::Image>()) image->SetAlpha(alpha);
}

float MovesPanelView::BackingAlpha() const {
    if (!_backgroundSkeleton) return 0;
    if (_boosterSkeleton != nullptr) return _boosterSkeleton->Alpha();
    if (auto* image = _backgroundSkeleton->GetComponent<UI::Image>()) return image->Alpha();
    return 0;
}

void MovesPanelView::FadeBacking(float to, std::function<void()> onComplete) {
    if (!_backgroundSkeleton) return;
    // The tween's callbacks go through a Ref, so they do nothing once the panel is destroyed.
    Engine::Ref<MovesPanelView> self(this);
    Tween::Handle handle = Tween::To([self] { return self ? self->BackingAlpha() : 0.0f; },
                                     [self](float a) {
                                         if (self) self->SetBackingAlpha(a);
                                     },
                                     to, FadeSeconds)
                               .SetEase(Tween::Ease::Linear)
                               .SetTarget(*this);
    if (onComplete) handle.OnComplete(std::move(onComplete));
    _tweens.push_back(handle);
}

void MovesPanelView::SetChildIndex(Engine::Node* node, std::size_t index) {
    if (node != nullptr) node->SetSiblingIndex(index);
}

// An index outside the list gives a null sprite instead of reading past the end.
Render::SpritePtr MovesPanelView::ElementSprite(int index) const {
    if (index < 0 || index >= static_cast<int>(_elementSprites.size())) return nullptr;
    return _elementSprites[static_cast<std::size_t>(index)].Get();
}

void MovesPanelView::UpdateNextElement(ElementColor color) {
    _color = color;
    const int c = static_cast<int>(color);
    if (_elementView) _elementView->SetSprite(ElementSprite(c));
    if (_backgroundView && c < static_cast<int>(_backgroundSprites.size()))
        _backgroundView->SetSprite(_backgroundSprites[static_cast<std::size_t>(c)].Get());
    // The backing about to fade in takes the highest of the three sibling indices; here that is
    // the colour's, in the booster overload the skeleton's.
    SetChildIndex(_backgroundSkeleton.Get(), 1);
    SetChildIndex(_neutralBackgroundView ? &_neutralBackgroundView->GetNode() : nullptr, 2);
    SetChildIndex(_backgroundView ? &_backgroundView->GetNode() : nullptr, 3);
    Fade(_neutralBackgroundView.Get(), 0, Tween::Ease::Linear);
    Engine::Ref<MovesPanelView> self(this);
    FadeBacking(0, [self] {
        MovesPanelView* view = self.Get();
        // A booster may have been chosen while this fade ran. _color is then empty, and the
        // skeleton must be left alone because it is already showing that booster's animation.
        if (view == nullptr || !view->_color || !view->_hasAnimations || view->_boosterSkeleton == nullptr) return;
        view->_boosterSkeleton->State().ClearTracks();
        view->_boosterSkeleton->SetToSetupPose();
    });
    Fade(_backgroundView.Get(), 1, Tween::Ease::Linear);
    Fade(_elementView.Get(), 1, Tween::Ease::InOutSine);
}

void MovesPanelView::UpdateNextElement(BoosterType booster) {
    // An empty colour marks a booster preview: Burst then uses index 6, and a pending fade from
    // the colour overload leaves the skeleton's tracks alone.
    _color.reset();
    SetChildIndex(_backgroundView ? &_backgroundView->GetNode() : nullptr, 1);
    SetChildIndex(_neutralBackgroundView ? &_neutralBackgroundView->GetNode() : nullptr, 2);
    SetChildIndex(_backgroundSkeleton.Get(), 3);
    // Indices into _elementSprites; a booster that is neither Police nor Bomb gets 9.
    const int sprite = booster == BoosterType::Police ? 8 : booster == BoosterType::Bomb ? 7 : 9;
    if (_elementView) _elementView->SetSprite(ElementSprite(sprite));
    PlaySound(BoosterSoundId);
    Fade(_neutralBackgroundView.Get(), 0, Tween::Ease::Linear);
    const auto type = static_cast<std::size_t>(booster);
    // A booster with no entry in the list, or whose data does not load, keeps the previous
    // skeleton, and the backing still fades in.
    if (_backgroundSkeleton && type < _backgroundSkeletons.size()) {
        if (auto data = BoardViewArt::LoadSkeleton(_resources.get(), _backgroundSkeletons[type])) {
            if (_boosterSkeleton == nullptr) {
                _boosterSkeleton = &_backgroundSkeleton->AddComponent<Skeleton::SkeletonGraphic>(data);
                _boosterSkeleton->SetSortingLayerName("UI");
            } else {
                _boosterSkeleton->SetSkeletonData(data);
            }
            _boosterSkeleton->Initialize(true);
            if (_hasAnimations) _boosterSkeleton->State().SetAnimation(0, BoosterIdleAnimation, true);
        }
    }
    FadeBacking(1);
    Fade(_backgroundView.Get(), 0, Tween::Ease::Linear);
    Fade(_elementView.Get(), 1, Tween::Ease::InOutSine);
}

void MovesPanelView::OnMoveMade(Render::Vector2 position) {
    Fade(_neutralBackgroundView.Get(), 1, Tween::Ease::Linear);
    Fade(_backgroundView.Get(), 0, Tween::Ease::Linear);
    FadeBacking(0);
    Fade(_elementView.Get(), 0, Tween::Ease::InOutSine);
    if (!_hasAnimations) {
        // With animations off there is no last bubble to raise the event, so it is raised at once,
        // within this call.
        OnBubbleComplete.Raise();
        return;
    }
    StartRoutine(Burst(position));
}

// Takes a moment on the engine's clock, not a duration. A moment already past ends the routine
// without waiting, which lets a late schedule catch up.
Engine::Routine MovesPanelView::Until(double at) {
    // Waits end on frames: keeping to one schedule stops their overshoots from adding up.
    if (Engine::Time::TimeSinceStart() >= at) co_return;
    // Named: a temporary inside a co_await may be destroyed twice.
    Engine::WaitUntil reached{[at] { return Engine::Time::TimeSinceStart() >= at; }};
    co_await reached;
}

Engine::Routine MovesPanelView::Burst(Render::Vector2 position) {
    const int k = _color ? static_cast<int>(*_color) : 6;
    const Engine::Vector3 e = BoardSpace::UiToBoard(GetNode(), GetNode().TransformPoint(_bubbleEmitPosition));
    const float distance = std::hypot(position.x - e.x, position.y - e.y);
    // One bubble per 0.35 of board distance, rounded up and held to 2 to 7: a distance of 1 gives
    // 2.86, so 3 bubbles; 0.3 gives 1, raised to 2; 3 gives 9, cut to 7.
    const int n = std::clamp(static_cast<int>(std::ceil(distance / BubbleSpacing)), BubbleMinCount, BubbleMaxCount);
    _bubbleCount = n;
    double at = Engine::Time::TimeSinceStart();
    for (int i = 0; i < n; ++i) {
        // Delays add onto the planned time, not the time of waking, so seven bubbles are planned
        // to span 0.07 seconds at most.
        at += LooksRandom::Shared().Range(BubbleMinDelay, BubbleMaxDelay);
        EmitBubble(i, n, {position.x, position.y, 0}, k);
        Engine::Routine next = Until(at);
        co_await next;
    }
}

// Launches bubble i of n along a curve from the emit point to the target, each with its own random
// end, bend and size. Bubble n - 1 also carries the completion event.
void MovesPanelView::EmitBubble(int i, int n, Engine::Vector3 target, int colorIndex) {
    auto& random = LooksRandom::Shared();
    const float a = random.Range(-0.25f, 0.25f);
    const float b = random.Range(-0.25f, 0.25f);
    // The curve is worked out in the board's space, where its distances are given, then carried onto the
    // canvas point by point (the camera's projection keeps a curve's control points its own).
    const Engine::Vector3 t{target.x + a, target.y + b, 0};
    Engine::Vector3 s = BoardSpace::UiToBoard(GetNode(), GetNode().TransformPoint(_bubbleEmitPosition));
    s.z = 0;
    const float v = random.Range(0.9f, 1.1f);
    const Engine::Vector3 delta = t - s;
    // The curve first rises straight up from the start, then comes in from the side. With s = (0,
    // 0), t = (2, 4) and v = 1, c1 is (0, 2.6) and c2 is (1, 3.6).
    const Engine::Vector3 c2 = t + Engine::Vector3{-0.5f * delta.x * v, -0.1f * delta.y * v, 0};
    const Engine::Vector3 c1 = s + Engine::Vector3{0, 0.65f * delta.y * v, 0};
    float scale = BubbleMinScale;
    const float share = static_cast<float>(i) / static_cast<float>(n);
    // Tested before the middle case, so a burst of two, where i = 1 is both middle and last, has
    // two small bubbles.
    if (i == 0 || i == n - 1) {
        scale = BubbleMinScale;
    } else if (i == n / 2) {
        scale = BubbleMaxScale;
    } else {
        const float r = random.Range(BubbleMinScale, BubbleMaxScale);
        // From halfway on, the random size is drawn towards the minimum. For n = 7, i = 5 and r =
        // 1.45, the factor is 2/7 * 2 = 0.57, giving 0.57 * 0.7 + 0.75 = 1.15.
        scale = share < 0.5f ? r : (1 - share) * 2 * (r - BubbleMinScale) + BubbleMinScale;
    }
    const bool extraLife = i == 1 || i == n - 1 || random.Range(0.0f, 1.0f) < 0.35f;
    const bool last = i == n - 1;
    if (!_bubbles) {
        // No bubbles in this scene: the launch still goes on.
        if (last) OnBubbleComplete.Raise();
        return;
    }
    BubbleView& bubble = _bubbles->Spawn();
    bubble.GetNode().SetParent(&GetNode(), true);
    // Set after the parent, as the position is local to this panel.
    bubble.GetNode().SetLocalPosition(_bubbleEmitPosition);
    if (last) {
        Engine::Ref<MovesPanelView> self(this);
        // Only the last bubble gets the handler, so a burst raises the event once, not once per
        // bubble. The Ref covers a bubble that outlives the panel.
        bubble.AddBubbleCompleteHandler([self] {
            if (MovesPanelView* view = self.Get()) view->OnBubbleComplete.Raise();
        });
    }
    const Engine::Node& panel = GetNode();
    bubble.Emit({BoardSpace::BoardToUi(panel, t), BoardSpace::BoardToUi(panel, c1), BoardSpace::BoardToUi(panel, c2)},
                scale, BubbleDuration, colorIndex, extraLife);
}

void MovesPanelView::OnGameFinished(bool win, const std::function<void()>& onComplete) {
    (void)win;
    (void)onComplete;
    // Both arguments are ignored, so onComplete is not called from here.
    if (_isAnimation) StopWarning();
}

void MovesPanelView::AccureMovesScoreAnimation(std::function<void()> onComplete) {
    StartRoutine(AccureMovesScore(std::move(onComplete)));
}

Engine::Routine MovesPanelView::AccureMovesScore(std::function<void()> onComplete) {
    if (_elementView) _elementView->SetAlpha(1);
    const Engine::Vector3 centre = _elementView ? _elementView->GetNode().LocalPosition() : Engine::Vector3{};
    const Engine::Vector3 start = centre + Engine::Vector3{0, 110, 0};
    const Engine::Vector3 finish{0, -110, 0};
    const int m = _currentMoves;
    Engine::Ref<MovesPanelView> self(this);
    double at = Engine::Time::TimeSinceStart();
    // Runs m + 1 steps of 0.15 seconds; the extra one brings the label to 0 and awards nothing.
    // With m = 3 the label shows 3, 2, 1, 0, AccureMove is raised three times, and onComplete is
    // due after 4 * 0.15 + 0.225 = 0.825 seconds.
    for (int i = 0; i <= m; ++i) {
        const int c = LooksRandom::Shared().Range(0, 6);
        // A fall takes 0.3 seconds, twice a step, so two images take turns and each finishes about
        // when it is needed again.
        UI::Image* image = (i % 2 == 1 && _dummyElementView) ? _dummyElementView.Get() : _elementView.Get();
        if (i != m && _emitLeftoverMoveBubbles) _emitLeftoverMoveBubbles->Fire();
        PlaySound(MovesScoreSoundId);
        if (image != nullptr) {
            Engine::Node& node = image->GetNode();
            image->SetSprite(ElementSprite(c));
            node.SetLocalPosition(start);
            Tween::MoveLocal(node, finish, 0.3).SetEase(Tween::Ease::Linear);
            node.SetLocalScale({0.5f, 0.5f, 0.5f});
            Tween::Scale(node, 1.0f, 0.15).SetEase(Tween::Ease::Linear);
            Tween::Scale(node, 0.5f, 0.15).SetDelay(0.15).SetEase(Tween::Ease::Linear);
        }
        if (UI::Label* label = _movesLabel.Get()) {
            Engine::Node& node = label->GetNode();
            const int left = m - i;
            // The text changes when the label is smallest, 0.1 seconds into the step. It grows
            // back from 0.15 to 0.2 seconds, just when the next step's shrink begins.
            Tween::Scale(node, 0.85f, 0.05).SetDelay(0.05).SetEase(Tween::Ease::InSine).OnComplete([self, left] {
                if (self && self->_movesLabel) self->_movesLabel->SetText(std::to_string(left));
            });
            Tween::Scale(node, 1.0f, 0.05).SetDelay(0.15).SetEase(Tween::Ease::OutSine);
        }
        Engine::Routine stop = Until(at += 0.03);
        co_await stop;
        // Pairs with the signal fired at the start of the step, under the same test for the last
        // one.
        if (i != m && _stopLeftoverMoveBubbles) _stopLeftoverMoveBubbles->Fire();
        Engine::Routine popup = Until(at += 0.045);
        co_await popup;
        if (i != m) {
            // Uses the colour drawn for this step's image, so points and piece match.
            ShowMovePoints(centre + Engine::Vector3{0, -135, 0}, c);
            AccureMove.Raise();
        }
        Engine::Routine step = Until(at += 0.075);
        co_await step;
    }
    Engine::Routine end = Until(at + 0.225);
    co_await end;
    if (onComplete) onComplete();
}

void MovesPanelView::ShowMovePoints(Engine::Vector3 position, int color) {
    if (!_points) return;
    PointsView& popup = _points->Create();
    popup.GetNode().SetParent(&GetNode(), false);
    popup.GetNode().SetLocalPosition(position);
    // Without settings the popup shows 0.
    popup.Initialize(std::to_string(_settings ? _settings->Points.Move : 0), static_cast<ElementColor>(color));
    popup.ShowMove(MovePointsSeconds);
}

void MovesPanelView::ShowShadow() {
    if (_shadowView) _shadowView->SetColor(Render::Color::White());
}

void MovesPanelView::HideShadow() {
    // Hides by alpha alone; the node stays active.
    if (_shadowView) _shadowView->SetColor(Render::Color::White().WithAlpha(0));
}

void MovesPanelView::PlaySound(const char* id) {
    if (_audioPlayer) _audioPlayer->Play(id, false, false);
}

}  // namespace Tidewell::Game
