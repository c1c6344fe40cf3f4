/*
 * Runs two separate jobs on one panel: the fogged change of screen and the tracking of a pointer
 * drag. SwitchScreen starts the MoveTo routine, which swaps the screens between two timed fog
 * tweens. Update polls the pointer and feeds PointerDown, PointerMove and PointerUp, which share
 * the touch flags and report swipes through SetSwipeState. Start has to measure the screen before
 * a touch can count: until then both limits are zero and no position lies between them.
 */
#include "lobby/Screens/MovesPanelView.h"

#include <cmath>
#include <cstdlib>

#include "core/Widgets/WidgetInput.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/render/Input.h"
#include "platform/tween/NodeTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<MovesPanelView> registration;

// The marker's travel: a whole screen width (768 canvas units) moves it by a third.
constexpr float MarkerScreenWidth = 768;
constexpr float MarkerThird = 0.3333f;
}  // namespace

void MovesPanelView::Awake() {
    // The region map is the first screen shown, whatever the layout data left active.
    _hub->SetActive(false);
    _worldMap->SetActive(false);
    _regionMap->SetActive(true);
    _clicks.Add(_settingsButton->OnClick().AddListener([this] { SettingsButtonClick.Raise(); }));
    _clicks.Add(_inventoryButton->OnClick().AddListener([this] { InventoryButtonClick.Raise(); }));
    _clicks.Add(_booksButton->OnClick().AddListener([this] { BooksButtonClick.Raise(); }));
}

void MovesPanelView::Start() {
    MeasureScreen();
    if (auto* rect = GetNode().GetComponent<UI::RectTransform>()) _startPosX = rect->AnchoredPosition().x;
}

// The canvas's scaler normally runs with the frame's drawing, after the first frame's starts: it is run
// here so that the thresholds and the band follow this screen's scale from the first touch on.
void MovesPanelView::MeasureScreen() {
    Engine::Node* parent = GetNode().Parent();
    UI::Canvas* canvas = parent != nullptr ? parent->GetComponent<UI::Canvas>() : nullptr;
    if (canvas != nullptr) {
        if (canvas->IsRootCanvas()) canvas->UpdatePlacement();
        // Without a canvas on the parent node the scale factor keeps its earlier value, 1 at the
        // start.
        _scaleFactor = canvas->ScaleFactor();
    }
    _limitBottom = 0;
    const float screenHeight = UI::Canvas::ScreenSize().y;
    // The header's height is in canvas units and is scaled to pixels first: a 1920-pixel screen
    // with a 200-unit header at scale 1.5 gives 1920 - 300 = 1620.
    _limitTop = static_cast<int>(screenHeight) - static_cast<int>(std::floor(_headerPanel->Size().y * _scaleFactor));
}

void MovesPanelView::OnDestroy() {
    _clicks.Clear();
    // The tweens' callbacks hold plain pointers to the panel's rect and the fog, so they are ended
    // before those objects go.
    _moveBack.Kill();
    if (_fogCanvas) {
        Tween::KillTweensOf(*_fogCanvas);
        Tween::KillTweensOf(_fogCanvas->GetNode());
    }
}

Engine::Node* MovesPanelView::ScreenOf(MovePanelScreen screen) const {
    switch (screen) {
        case MovePanelScreen::Hub:
            return _hub.Get();
        case MovePanelScreen::RegionMap:
            return _regionMap.Get();
        case MovePanelScreen::WorlMap:
            return _worldMap.Get();
    }
    return nullptr;
}

void MovesPanelView::SwitchScreen(MovePanelScreen screen, bool buttonSwipe, std::function<void()> onComplete) {
    (void)buttonSwipe;
    Engine::Node* target = ScreenOf(screen);
    if (target == nullptr) return;
    StartRoutine(MoveTo(Engine::Ref<Engine::Node>(target), false, std::move(onComplete)));
    if (_audioPlayer) _audioPlayer->Play(SwipeSoundId, false, false);
}

void MovesPanelView::StartFog(float alphaFrom, float alphaTo, float scaleFrom, float scaleTo, Tween::Ease ease) {
    UI::CanvasGroup* fog = _fogCanvas.Get();
    Engine::Node& node = fog->GetNode();
    // A switch that starts while another runs takes the fog over from it.
    Tween::KillTweensOf(*fog);
    // The fade is targeted at the canvas group and the scaling at its node, so each needs its own
    // kill.
    Tween::KillTweensOf(node);
    fog->SetAlpha(alphaFrom);
    node.SetLocalScale({scaleFrom, scaleFrom, scaleFrom});
    Tween::To([fog] { return fog->Alpha(); }, [fog](float alpha) { fog->SetAlpha(alpha); }, alphaTo, FogSeconds)
        .SetEase(ease)
        .SetTarget(*fog);
    // The scaling outlasts MoveTo's wait: at 0.65 s the fade-in is done but the scaling has 0.1 s
    // left, and the next StartFog cuts it off and sets the scale afresh.
    Tween::Scale(node, scaleTo, FogScaleSeconds).SetEase(ease);
}

Engine::Routine MovesPanelView::MoveTo(Engine::Ref<Engine::Node> newActiveScreen, bool fastTouch,
                                       std::function<void()> onComplete) {
    (void)fastTouch;
    _fogCanvas->GetNode().SetActive(true);
    StartFog(0, 1, FogFarScale, 1, Tween::Ease::OutCubic);
    AnimationStart.Raise();
    co_await Engine::WaitSeconds{FogSeconds};
    // All three are hidden without asking which one was up, so overlapping switches still leave a
    // single screen shown.
    _hub->SetActive(false);
    _regionMap->SetActive(false);
    _worldMap->SetActive(false);
    // The reference is tested after the wait; if it is empty by then, all three screens stay
    // hidden.
    if (newActiveScreen) newActiveScreen->SetActive(true);
    StartFog(1, 0, 1, FogFarScale, Tween::Ease::InCubic);
    co_await Engine::WaitSeconds{FogSeconds};
    _fogCanvas->GetNode().SetActive(false);
    if (onComplete) onComplete();
}

void MovesPanelView::UpdatePing(bool value) { _inventoryPing->SetActive(value); }

void MovesPanelView::MoveBack() {
    auto* rect = GetNode().GetComponent<UI::RectTransform>();
    // The comparison can be exact because _startPosX was itself read from this position. A panel
    // that has not moved starts no tween.
    if (rect == nullptr || rect->AnchoredPosition().x == _startPosX) return;
    _moveBack.Kill();
    _moveBack = Tween::To([rect] { return rect->AnchoredPosition().x; },
                          [rect](float x) {
                              // Reading y afresh at each step keeps the tween to the x axis.
                              rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                          },
                          _startPosX, MoveBackSeconds)
                    .SetEase(Tween::Ease::OutCubic)
                    .SetTarget(*rect);
}

void MovesPanelView::UpdateMarker() {
    auto* rect = GetNode().GetComponent<UI::RectTransform>();
    const float x = rect != nullptr ? rect->AnchoredPosition().x : GetNode().LocalPosition().x;
    // The marker covers a third of its parent and moves against the panel. At x = 0 its anchors
    // are 0.3333 and 0.6666; at x = 768, a is -0.3333 and they become 0 and 0.3333.
    const float a = x / MarkerScreenWidth * -MarkerThird;
    _marker->SetAnchorMin({a + MarkerThird, 0});
    _marker->SetAnchorMax({a + 0.6666f, 1});
}

void MovesPanelView::InitializeByMediator(std::function<bool()> checkLobbyAnimations) {
    _checkLobbyAnimations = std::move(checkLobbyAnimations);
}

void MovesPanelView::Update() {
    if (!_checkLobbyAnimations || _checkLobbyAnimations()) return;
    const Render::Input* input = CurrentPointerInput();
    if (input == nullptr) return;
    // The order matters: on the frame of a press, PointerDown must store the start point before
    // PointerMove measures from it. These are separate tests, so a press and a release seen in one
    // frame are both handled.
    if (input->GetPointerDown()) PointerDown();
    if (input->GetPointer()) PointerMove();
    if (input->GetPointerUp()) PointerUp();
}

Render::Vector2 MovesPanelView::GetPointerPosition() const {
    const Render::Input* input = CurrentPointerInput();
    if (input == nullptr) return {};
    const auto touch = input->PrimaryTouch();
    const Render::Vector2 position = touch ? touch->position : input->PointerPosition();
    // Turns y around to count up from the bottom edge: on a 1920-pixel screen an input y of 100
    // becomes 1820.
    return {position.x, UI::Canvas::ScreenSize().y - position.y};
}

void MovesPanelView::PointerDown() {
    if (_touchDown) return;
    const Render::Vector2 position = GetPointerPosition();
    // Both limits are excluded. A refused press leaves _touchEnd true, so the moves and the
    // release that follow it are ignored as well.
    if (!(position.y > static_cast<float>(_limitBottom) && position.y < static_cast<float>(_limitTop))) return;
    _touchEnd = false;
    _touchDown = true;
    if (!_touchMove) {
        if (auto* rect = GetNode().GetComponent<UI::RectTransform>()) _startPosX = rect->AnchoredPosition().x;
    }
    _startTouchPos = position;
}

void MovesPanelView::SetReturnPinEnabled(bool enabled) {
    if (_returnPin) _returnPin->SetEnabled(enabled);
}

// _touchDown and _touchEnd are kept opposite: they change together here and in PointerDown.
void MovesPanelView::EndTracking() {
    _touchEnd = true;
    _touchDown = false;
    _touchMove = false;
}

void MovesPanelView::PointerMove() {
    if (_touchEnd) return;
    const Render::Vector2 position = GetPointerPosition();
    _direction = {position.x - _startTouchPos.x, position.y - _startTouchPos.y};
    // The layout's distance is scaled to pixels: 25 units at scale 1.5 are 37.5, so a 30-pixel
    // drag settles nothing yet and a 40-pixel one picks an axis.
    const float threshold = _minDragDelta * _scaleFactor;
    // The vertical test comes first, so a diagonal drag that passes the threshold on both axes at
    // once counts as vertical. Once _touchMove is set, later vertical movement no longer ends the
    // swipe.
    if (std::abs(_direction.y) > threshold && !_touchMove) {
        // A vertical drag belongs to the map's scroll.
        SetReturnPinEnabled(true);
        EndTracking();
        _direction = {};
    } else if (std::abs(_direction.x) > threshold && !_touchMove) {
        SetReturnPinEnabled(false);
        _touchMove = true;
        SetSwipeState.Raise(true);
    }
}

void MovesPanelView::PointerUp() {
    if (_touchEnd) return;
    SetReturnPinEnabled(true);
    EndTracking();
    // This is raised after a plain tap too, so a listener can get false with no true before it.
    SetSwipeState.Raise(false);
    // _direction still holds the last PointerMove's distance, since EndTracking does not clear it.
    // At scale 1.5 the limit is 125 * 1.5 = 187.5 pixels.
    if (std::abs(_direction.x) <= _minSwapDelta * _scaleFactor) MoveBack();
    _direction = {};
}

}  // namespace Tidewell::Meta
