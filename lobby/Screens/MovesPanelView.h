#pragma once
// The lobby's screen panel: the hub, the region map and the world map, one shown at a time. A switch
// fades a fog in over 0.65 s, swaps the screens under it and fades it out again (1.3 s in all); nothing
// stops a second switch from running beside the first, and the later one's screen is the one left
// shown. The panel carries the settings, inventory and books buttons and the inventory notice, and
// watches the pointer so that other controls can tell a horizontal swipe from a tap (SetSwipeState);
// a swipe never moves the panel or switches screens. While the busy query answers true (a lobby
// animation, an open window; also before the mediator gave it) the pointer is not watched. Touches that
// begin on the header or at the lower screen edge are not tracked.
// Pointer positions are screen pixels with y up from the bottom edge, as the band limits are.
// Settings (layout data): _hub, _regionMap, _worldMap, _fogCanvas (a canvas group on the fog's own
// node), _settingsButton, _inventoryButton, _booksButton, _inventoryPing, _returnPin (the pin's
// button), _headerPanel, _marker, _minDragDelta (25), _minSwapDelta (125), canvas units.
#include <functional>
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Meta/MovePanelScreen.h"
#include "core/Views/View.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

class MovesPanelView : public View, public Inject::IInjectable {
public:
    static constexpr const char* SwipeSoundId = "screen_swipe";
    static constexpr double FogSeconds = 0.65;
    static constexpr double FogScaleSeconds = 0.75;
    static constexpr float FogFarScale = 5;
    static constexpr double MoveBackSeconds = 0.2;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    Engine::Event<bool> SetSwipeState;
    Engine::Event<> SettingsButtonClick;
    Engine::Event<> InventoryButtonClick;
    Engine::Event<> BooksButtonClick;
    Engine::Event<> AnimationStart;
    Engine::Event<> AnimationFinish;

    // Starts the transition to the screen and plays the swipe sound; a value outside the screens does
    // nothing. buttonSwipe is not used.
    void SwitchScreen(MovePanelScreen screen, bool buttonSwipe, std::function<void()> onComplete = {});
    // The transition routine: fog in, the screens swapped, fog out, then onComplete. fastTouch is not used.
    Engine::Routine MoveTo(Engine::Ref<Engine::Node> newActiveScreen, bool fastTouch, std::function<void()> onComplete);
    void UpdatePing(bool value);
    void MoveBack();
    void UpdateMarker();
    void InitializeByMediator(std::function<bool()> checkLobbyAnimations);

    void PointerDown();
    void PointerMove();
    void PointerUp();
    Render::Vector2 GetPointerPosition() const;

    // Read by the lobby's tests and tools.
    bool TouchTracked() const { return !_touchEnd; }
    bool Swiping() const { return _touchMove; }
    int LimitTop() const { return _limitTop; }

    JSON_FIELDS(_hub, _regionMap, _worldMap, _fogCanvas, _settingsButton, _inventoryButton, _booksButton,
                _inventoryPing, _returnPin, _headerPanel, _marker, _minDragDelta, _minSwapDelta)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Node* ScreenOf(MovePanelScreen screen) const;
    void MeasureScreen();
    void StartFog(float alphaFrom, float alphaTo, float scaleFrom, float scaleTo, Tween::Ease ease);
    void SetReturnPinEnabled(bool enabled);
    void EndTracking();

    UI::LayoutMember<Engine::Node> _hub;
    UI::LayoutMember<Engine::Node> _regionMap;
    UI::LayoutMember<Engine::Node> _worldMap;
    UI::LayoutMember<UI::CanvasGroup> _fogCanvas;
    UI::LayoutMember<UI::Button> _settingsButton;
    UI::LayoutMember<UI::Button> _inventoryButton;
    UI::LayoutMember<UI::Button> _booksButton;
    UI::LayoutMember<Engine::Node> _inventoryPing;
    UI::LayoutMember<UI::Button> _returnPin;
    UI::LayoutMember<UI::RectTransform> _headerPanel;
    UI::LayoutMember<UI::RectTransform> _marker;
    float _minDragDelta = 25;
    float _minSwapDelta = 125;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;

    float _startPosX = 0;
    Render::Vector2 _startTouchPos;
    Render::Vector2 _direction;
    bool _touchDown = false;
    bool _touchMove = false;
    bool _touchEnd = true;
    int _limitBottom = 0;
    int _limitTop = 0;
    float _scaleFactor = 1;
    std::function<bool()> _checkLobbyAnimations;

    Engine::ConnectionSet _clicks;
    Tween::Handle _moveBack;
};

}  // namespace Tidewell::Meta
