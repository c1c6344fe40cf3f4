#pragma once
// A scene's window manager, on its interface canvas. It keeps the requested windows in a stack (bottom
// first), shows exactly one, the top, and fades a dimmed backdrop in under it:
// - a window covered by a newer one plays its hide and is deactivated but kept; it shows again, without a
//   second Initialize, when it returns to the top;
// - popped windows are destroyed only once no window is active (the stack ran empty or its top waits for
//   world animations to end);
// - while a window hides, pushes and pops only change the stack and the manager is not interactable; the
//   hide's end shows the new top.
// Every frame it asks whether world animations run; a change re-examines the stack, and so does every frame
// without animations while the top waits, so a waiting window comes up in the first frame without them
// (even when they started and ended between two frames).
// A window that cannot be made (no layout of its type, or one that fails) is logged and its entry dropped;
// the next entry comes up, and a stack left empty raises OnLastWindowPop.
// Layout members: _backdrop (the full-screen dimming image, authored with its visible colour, inactive)
// and _backdropButton (a button on it); the node carries the manager's canvas group.
#include <functional>
#include <memory>
#include <vector>

#include "core/Views/View.h"
#include "core/Windows/BaseWindow.h"
#include "core/Windows/WindowOptions.h"
#include "core/Windows/WindowStackItem.h"
#include "core/Windows/WindowType.h"
#include "platform/engine/Event.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/render/Color.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace Tidewell {

class WindowsManagerView : public View, public Inject::Injectable<WindowsManagerView> {
public:
    // The fade of the backdrop, in and out.
    static constexpr double BackdropFadeSeconds = 0.15;

    INJECT_METHOD(std::shared_ptr<BaseWindow::Factory> windowFactory) { _windowFactory = std::move(windowFactory); }

    // Raised by a pop that leaves the stack empty.
    Engine::Event<> OnLastWindowPop;

    // Keeps the world-animation check and listens to the backdrop's button.
    void Initialize(std::function<bool()> checkForWorldAnimations);
    void PushWindow(WindowTypeKey type, std::shared_ptr<WindowOptions> options);
    // The last entry of the type; the null type takes the top entry.
    void PopWindow(WindowTypeKey type);
    void OnBackdropClick();

    // What the stack holds now, bottom first.
    std::vector<WindowTypeKey> StackTypes() const;
    // The window shown or being shown or hidden; null when none.
    BaseWindow* ActiveWindow() const;
    bool HidingAnimationInProcess() const { return _hidingAnimationInProcess; }
    // Popped windows that still wait to be destroyed.
    std::size_t ItemsToRemoveCount() const { return _itemsToRemove.size(); }

    JSON_FIELDS(_backdrop, _backdropButton)

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    using Item = std::shared_ptr<WindowStackItem>;

    void ActualizeWindowState();
    // The entry's window, made, placed under the manager and initialised; null (logged) when it cannot be made.
    BaseWindow* MakeWindow(WindowStackItem& item);
    void ActualizeBackdropState();
    void RemoveUnusedWindows();
    void OnHideComplete();
    void MakeBackdropTween();
    bool WorldAnimationsRun() const { return _checkForWorldAnimations && _checkForWorldAnimations(); }
    Item Top() const { return _stack.empty() ? nullptr : _stack.back(); }

    std::shared_ptr<BaseWindow::Factory> _windowFactory;
    UI::LayoutMember<UI::Image> _backdrop;
    UI::LayoutMember<UI::Button> _backdropButton;
    UI::CanvasGroup* _canvasGroup = nullptr;
    std::function<bool()> _checkForWorldAnimations;
    std::vector<Item> _stack;
    std::vector<Item> _itemsToRemove;
    Item _activeItem;
    Tween::Handle _backdropTween;
    bool _hidingAnimationInProcess = false;
    bool _lastWorldAnimationsState = false;
    Render::Color _backdropColor;
    Engine::Connection _backdropClick;
};

}  // namespace Tidewell
