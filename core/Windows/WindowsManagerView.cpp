/*
 * Runs a scene's windows through one function, ActualizeWindowState, which compares the window on
 * screen with the top of the stack. Pushes, pops, the frame check and the callbacks of a window's
 * show and hide update their state and then call it, and it hides, makes or shows as needed.
 * _hidingAnimationInProcess holds it off while a hide plays. _activeItem is cleared in
 * OnHideComplete alone, so the next window never comes up before the last one has gone.
 */
#include "core/Windows/WindowsManagerView.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell {

namespace {
const UI::ComponentRegistration<WindowsManagerView> registration;
}  // namespace

namespace {

// The last entry of the type, or the end.
template <class List>
auto FindLast(List& list, const WindowTypeKey& type) {
    // A reverse iterator's base() points one past its element, so stepping on before base() gives
    // a forward iterator to the match itself, which erase needs: in [A, B, A] the search for A
    // returns index 2.
    auto found = std::find_if(list.rbegin(), list.rend(), [&](const auto& item) { return item->Type == type; });
    return found == list.rend() ? list.end() : std::next(found).base();
}

}  // namespace

void WindowsManagerView::Awake() {
    _canvasGroup = GetNode().GetComponent<UI::CanvasGroup>();
    if (_canvasGroup == nullptr) _canvasGroup = &GetNode().AddComponent<UI::CanvasGroup>();
}

void WindowsManagerView::Initialize(std::function<bool()> checkForWorldAnimations) {
    _checkForWorldAnimations = std::move(checkForWorldAnimations);
    if (_backdropButton) _backdropClick = _backdropButton->OnClick().AddListener([this] { OnBackdropClick(); });
}

// With [A, B], pushing A as Single moves it up to [B, A]; a Secondary C goes to the bottom, [C, A,
// B], and comes up after the others. Single and Secondary are read from the new options even when
// a reused entry keeps its old ones.
void WindowsManagerView::PushWindow(WindowTypeKey type, std::shared_ptr<WindowOptions> options) {
    if (!options) options = WindowOptions::Empty();
    Item item;
    if (options->Single) {
        if (auto found = FindLast(_stack, type); found != _stack.end()) {
            // Reused as it is: its first options, its window, no second Initialize.
            item = *found;
            _stack.erase(found);
        }
    }
    if (!item) {
        item = std::make_shared<WindowStackItem>();
        item->Type = type;
        item->Options = options;
    }
    if (options->Secondary) _stack.insert(_stack.begin(), item);
    else _stack.push_back(item);
    ActualizeWindowState();
}

void WindowsManagerView::PopWindow(WindowTypeKey type) {
    Item taken;
    if (type.IsNull()) {
        if (!_stack.empty()) {
            taken = _stack.back();
            _stack.pop_back();
        }
    } else if (auto found = FindLast(_stack, type); found != _stack.end()) {
        taken = *found;
        _stack.erase(found);
    }
    if (taken) {
        // The popped window may still be on screen, so its entry is parked here until
        // RemoveUnusedWindows finds no active window.
        _itemsToRemove.push_back(taken);
        ActualizeWindowState();
    }
    // Also raised when the pop found nothing and the stack was empty already, so listeners must
    // bear repeats.
    if (_stack.empty()) OnLastWindowPop.Raise();
}

void WindowsManagerView::OnBackdropClick() {
    if (!_activeItem || _activeItem->Options->Fixed) return;
    if (BaseWindow* window = _activeItem->Instance.Get()) window->Close();
}

void WindowsManagerView::ActualizeWindowState() {
    if (_hidingAnimationInProcess) return;  // the hide's end comes back here
    if (!_backdropTween.IsActive()) MakeBackdropTween();

    if (_activeItem) {
        if (_activeItem != Top()) {
            _hidingAnimationInProcess = true;
            if (_canvasGroup != nullptr) _canvasGroup->SetInteractable(false);
            if (BaseWindow* window = _activeItem->Instance.Get()) {
                window->Hide([this] { OnHideComplete(); });
            } else {
                // Without a window no callback would come, and the flag set above would block
                // every later call.
                OnHideComplete();
            }
        }
        ActualizeBackdropState();
        RemoveUnusedWindows();
        return;
    }

    // Top is read anew on each turn: a failed entry has gone, and a listener of OnLastWindowPop
    // may have pushed and shown a window itself.
    for (Item top = Top(); top && !_activeItem; top = Top()) {
        if (top->Options->WaitForAnimations && WorldAnimationsRun()) break;
        BaseWindow* window = top->Instance.Get();
        if (window == nullptr) {
            window = MakeWindow(*top);
            if (window == nullptr) {
                // Logged; showing it again would fail again, so the entry goes and the next top comes up.
                if (auto found = std::find(_stack.begin(), _stack.end(), top); found != _stack.end())
                    _stack.erase(found);
                if (_stack.empty()) OnLastWindowPop.Raise();
                continue;
            }
        } else {
            window->GetNode().SetActive(true);
        }
        // Set before Show, so that a callback made at once finds this entry active and does not
        // show it twice.
        _activeItem = top;
        window->Show([this] { ActualizeWindowState(); });
        break;
    }
    ActualizeBackdropState();
    RemoveUnusedWindows();
}

BaseWindow* WindowsManagerView::MakeWindow(WindowStackItem& item) {
    BaseWindow* window = nullptr;
    try {
        if (_windowFactory) window = &_windowFactory->Create(item.Type);
    } catch (const std::exception& error) {
        Engine::Log::Error("Window {0} not shown: {1}", item.Type.Name(), error.what());
        return nullptr;
    }
    if (window == nullptr) {
        Engine::Log::Error("Window {0} not shown: no window factory", item.Type.Name());
        return nullptr;
    }
    window->GetNode().SetParent(&GetNode(), /*keepWorldPlacement=*/false);
    item.Instance = window;
    window->Initialize(item.Options);
    // The handler keeps the type, not the entry, so a close pops the last entry of that type.
    WindowTypeKey type = item.Type;
    item.CloseSubscription = window->CloseWindow.Add([this, type] { PopWindow(type); });
    return window;
}

void WindowsManagerView::OnHideComplete() {
    if (_activeItem) {
        if (BaseWindow* window = _activeItem->Instance.Get()) window->GetNode().SetActive(false);
    }
    // Flag and active entry are cleared before the call below, which would otherwise return at its
    // first line or take the hidden window for the one on screen.
    _hidingAnimationInProcess = false;
    _activeItem.reset();
    if (_canvasGroup != nullptr) _canvasGroup->SetInteractable(true);
    ActualizeWindowState();
}

void WindowsManagerView::ActualizeBackdropState() {
    Item top = Top();
    // A waiting top gets no backdrop while nothing is shown; if another window is still up or
    // hiding, the backdrop stays on.
    const bool wanted = top && !top->Options->WithOutBackDrop && (_activeItem || !top->Options->WaitForAnimations);
    if (wanted) {
        if (_backdrop) _backdrop->GetNode().SetActive(true);
        _backdropTween.PlayForward();
    } else {
        _backdropTween.PlayBackwards();
        // A fade that has not moved yet (a window closed in the frame it opened) has nothing to rewind, so
        // its end would never hide the backdrop, which would go on taking every press.
        if (_backdrop && _backdropTween.ElapsedFraction() <= 0) _backdrop->GetNode().SetActive(false);
    }
}

void WindowsManagerView::RemoveUnusedWindows() {
    // An active window holds back all removals, including its own while it hides.
    if (_activeItem) return;
    auto items = std::move(_itemsToRemove);
    _itemsToRemove.clear();
    for (auto& item : items)
        if (BaseWindow* window = item->Instance.Get()) Engine::Destroy(window->GetNode());
}

void WindowsManagerView::MakeBackdropTween() {
    if (!_backdrop) return;
    UI::Image& backdrop = *_backdrop;
    // Read before setFraction first writes 0, since a later read would find the image transparent.
    // The fraction scales this alpha: an authored 0.6 gives 0.3 at fraction 0.5.
    _backdropColor = backdrop.GetColor();
    Engine::Ref<UI::Image> image(backdrop);
    const Render::Color color = _backdropColor;
    // A fraction of the authored colour's alpha: forwards fades in, backwards out.
    auto setFraction = [image, color](float fraction) {
        if (UI::Image* target = image.Get()) target->SetColor(color.WithAlpha(color.a * fraction));
    };
    auto fraction = std::make_shared<float>(0.0f);
    setFraction(0.0f);
    // Auto-kill is off so that one tween can play in both directions again and again; the unscaled
    // clock keeps the fade going when the time scale is 0.
    _backdropTween = Tween::To([fraction] { return *fraction; },
                               [fraction, setFraction](float value) {
                                   *fraction = value;
                                   setFraction(value);
                               },
                               1.0f, BackdropFadeSeconds)
                         .SetClock(Tween::Clock::Unscaled)
                         .SetAutoKill(false)
                         .SetTarget(backdrop)
                         .OnRewind([image] {
                             if (UI::Image* target = image.Get()) target->GetNode().SetActive(false);
                         });
    _backdropTween.Pause();
}

void WindowsManagerView::Update() {
    if (!_checkForWorldAnimations) return;
    const bool now = _checkForWorldAnimations();
    const bool changed = now != _lastWorldAnimationsState;
    _lastWorldAnimationsState = now;
    // Animations that start and end between two frames change nothing seen here, so a top entry that
    // waits is looked at again in every frame without animations.
    const bool waiting = !_activeItem && !_stack.empty();
    if (changed || (waiting && !now)) ActualizeWindowState();
}

void WindowsManagerView::OnDestroy() {
    _backdropTween.Kill();
    _backdropClick.Disconnect();
}

std::vector<WindowTypeKey> WindowsManagerView::StackTypes() const {
    std::vector<WindowTypeKey> types;
    for (const auto& item : _stack) types.push_back(item->Type);
    return types;
}

BaseWindow* WindowsManagerView::ActiveWindow() const { return _activeItem ? _activeItem->Instance.Get() : nullptr; }

}  // namespace Tidewell
