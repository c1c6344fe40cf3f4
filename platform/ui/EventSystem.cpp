/*
 * Turns pointer events into handler calls on scene nodes, around one press state (_pressed and
 * _pointer) that Down fills, Move advances and Up resets. Process runs as a runtime pump and hands
 * the frame's events to Route. Down, Move and Up raycast afresh, and handlers are searched from
 * the node that was hit towards the root. The path-based calls at the end send nothing to handlers
 * themselves: they inject input, which comes back through the pump.
 */
#include "platform/ui/EventSystem.h"

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WorldRaycaster.h"
#include "platform/ui/detail/CanvasWalk.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace UI {

namespace {

// Set by the constructor, which throws while it is already set, and nulled by the destructor.
EventSystem* current = nullptr;

// The node at or above `node` with an enabled component implementing I.
template <class I>
Engine::Node* HandlerNode(Engine::Node* node) {
    // Nearest first, so a handler on a child hides those on its ancestors. A null start gives
    // null.
    for (Engine::Node* up = node; up != nullptr; up = up->Parent()) {
        for (std::size_t i = 0; i < up->ComponentCount(); ++i) {
            Engine::Component& component = up->ComponentAt(i);
            if (dynamic_cast<I*>(&component) != nullptr && component.IsActiveAndEnabled()) return up;
        }
    }
    return nullptr;
}

// Calls every enabled component of the node implementing I; false when there is none.
template <class I, class Call>
bool Execute(Engine::Node* node, Call call) {
    if (node == nullptr) return false;
    // A handler may destroy or disable its neighbours, so the targets are gathered as refs first
    // and each is checked again just before its call.
    std::vector<Engine::Ref<Engine::Component>> targets;
    for (std::size_t i = 0; i < node->ComponentCount(); ++i) {
        Engine::Component& component = node->ComponentAt(i);
        if (dynamic_cast<I*>(&component) != nullptr && component.IsActiveAndEnabled()) targets.emplace_back(component);
    }
    for (const auto& target : targets) {
        Engine::Component* component = target.Get();
        if (component == nullptr || !component->IsActiveAndEnabled()) continue;
        Engine::ObjectRegistry::Guarded([&] { call(*dynamic_cast<I*>(component)); });
    }
    // Tells whether targets were found, even if some were then skipped because an earlier handler
    // disabled them.
    return !targets.empty();
}

// Execute on the first node at or above `node` that handles I; that node, or null.
template <class I, class Call>
Engine::Node* ExecuteHierarchy(Engine::Node* node, Call call) {
    Engine::Node* handler = HandlerNode<I>(node);
    if (handler != nullptr) Execute<I>(handler, call);
    return handler;
}

}  // namespace

EventSystem::EventSystem(Engine::Runtime& runtime, Render::Input& input) : _runtime(runtime), _input(input) {
    if (current != nullptr) throw std::logic_error("UI::EventSystem already exists");
    current = this;
    _pump = runtime.AddPump([this] { Process(); });
}

EventSystem::~EventSystem() { current = nullptr; }

EventSystem* EventSystem::Current() { return current; }

// The frame marked by DisableForRestOfFrame stops matching once the frame count moves on, so
// nothing has to switch the system back on.
bool EventSystem::Enabled() const { return _enabled && _runtime.GetClock().FrameCount() != _disabledFrame; }

void EventSystem::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (!enabled) Cancel();
}

void EventSystem::DisableForRestOfFrame() {
    _disabledFrame = _runtime.GetClock().FrameCount();
    Cancel();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Render::Vector2 screen) const {
    std::vector<RaycastResult> hits;
    for (Canvas* canvas : Canvas::All()) {
        if (!canvas->IsActiveAndEnabled() || !canvas->IsRootCanvas()) continue;
        // The hit test depends on where the rects are now, so the layout is brought up to date
        // first.
        canvas->UpdateLayout();
        detail::RaycastCanvas(*canvas, screen, hits);
    }
    for (const WorldRaycaster* world : WorldRaycaster::All()) world->Raycast(screen, hits);
    // Stable, so hits that Above does not tell apart keep the order they were gathered in,
    // canvases before world raycasters.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastResult& a, const RaycastResult& b) { return a.Above(b); });
    return hits;
}

std::optional<RaycastResult> EventSystem::Raycast(Render::Vector2 screen) const {
    auto hits = RaycastAll(screen);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

void EventSystem::SetSelected(Engine::Node* node) {
    if (node == _selected.Get()) return;
    Engine::Ref<Engine::Node> previous = _selected;
    // Changed before either callback runs: a handler that asks for the selection sees the new
    // node, and selecting that node again from inside a handler returns at once.
    _selected = node;
    Execute<IDeselectHandler>(previous.Get(), [](IDeselectHandler& h) { h.OnDeselect(); });
    Execute<ISelectHandler>(node, [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::Process() {
    if (!Enabled()) {
        Cancel();
        return;
    }
    // A local copy, so handlers that inject more input cannot disturb the loop.
    const std::vector<Render::PointerEvent> events = _input.PointerEvents();
    for (const Render::PointerEvent& event : events) {
        // Asked before each event, since a handler may have disabled the system partway through
        // the batch.
        if (!Enabled()) break;
        Route(event);
    }
}

void EventSystem::Route(const Render::PointerEvent& event, int pointerId) {
    // Other buttons are dropped here. Below, moves and ups count only for the pointer id that
    // holds the press, while a down with any id takes the press over.
    if (event.button != Render::PointerButton::Left) return;
    switch (event.type) {
        case Render::PointerEvent::Type::Down:
            Down(event.position, pointerId);
            break;
        case Render::PointerEvent::Type::Move:
            if (_pressed && _pointer.pointerId == pointerId) Move(event.position);
            break;
        case Render::PointerEvent::Type::Up:
            if (_pressed && _pointer.pointerId == pointerId) Up(event.position);
            break;
    }
}

void EventSystem::Cancel() {
    // Forgets the press silently: no up, drop or end of drag is sent. The selection stays as it
    // was.
    _pressed = false;
    _pointer = PointerEventData{};
}

void EventSystem::Down(Render::Vector2 position, int pointerId) {
    // A press still held is finished at the new position first, so its nodes get their up and end
    // of drag before the state is overwritten.
    if (_pressed) Up(position);
    _pointer = PointerEventData{};
    _pointer.pointerId = pointerId;
    _pointer.position = position;
    _pointer.pressPosition = position;
    _pointer.eligibleForClick = true;
    _pointer.useDragThreshold = true;
    _pressed = true;

    const auto hit = Raycast(position);
    if (hit) {
        _pointer.pointerCurrentRaycast = *hit;
        _pointer.pointerPressRaycast = *hit;
    }
    // Kept as a ref and read again at each use, because the select and down handlers called below
    // may destroy the node.
    Engine::Ref<Engine::Node> over = hit ? hit->node : Engine::Ref<Engine::Node>();

    // The selection follows the press: the selectable under it, or nothing.
    SetSelected(HandlerNode<ISelectHandler>(over.Get()));

    Engine::Node* pressed = ExecuteHierarchy<IPointerDownHandler>(
        over.Get(), [this](IPointerDownHandler& h) { h.OnPointerDown(_pointer); });
    // A node that handles only clicks still counts as pressed, so that Up can match it. While
    // OnPointerDown runs, pointerPress is not filled in yet.
    if (pressed == nullptr) pressed = HandlerNode<IPointerClickHandler>(over.Get());
    _pointer.pointerPress = pressed;
    _pointer.rawPointerPress = over;
    _pointer.clickCount = 1;

    // Searched separately from the press, so a button inside a scrolling list can take the press
    // while the list takes the drag.
    Engine::Node* drag = HandlerNode<IDragHandler>(over.Get());
    _pointer.pointerDrag = drag;
    if (drag != nullptr) {
        Execute<IInitializePotentialDragHandler>(
            drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_pointer); });
    }
}

void EventSystem::Move(Render::Vector2 position) {
    // Measured from the last known position, whereas the drag threshold below is measured from the
    // press, so many small moves add up.
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    if (const auto hit = Raycast(position)) {
        _pointer.pointerCurrentRaycast = *hit;
    } else {
        _pointer.pointerCurrentRaycast = RaycastResult{};
    }
    Engine::Node* drag = _pointer.pointerDrag.Get();
    if (drag == nullptr) return;
    if (!_pointer.dragging) {
        const Render::Vector2 moved = position - _pointer.pressPosition;
        // Compares squares to avoid a root. With the default threshold of 10, a pointer 6 across
        // and 8 down from the press gives 36 + 64 = 100, which meets 10 * 10 and starts the drag.
        const bool far = moved.x * moved.x + moved.y * moved.y >= _dragThreshold * _dragThreshold;
        if (!_pointer.useDragThreshold || far) {
            Execute<IBeginDragHandler>(drag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_pointer); });
            // Set after the call, so OnBeginDrag still sees dragging as false. The same move then
            // goes on to send the first OnDrag.
            _pointer.dragging = true;
        }
    }
    if (!_pointer.dragging) return;
    // A node that is both pressed and dragged keeps its press through the drag. It gets its up at
    // the release, and a click too if it is still eligible and under the pointer.
    if (Engine::Node* pressed = _pointer.pointerPress.Get();
        pressed != nullptr && pressed != _pointer.pointerDrag.Get()) {
        // The drag takes the press away: the pressed control is released without a click.
        Execute<IPointerUpHandler>(pressed, [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
        _pointer.eligibleForClick = false;
        _pointer.pointerPress.Reset();
        _pointer.rawPointerPress.Reset();
    }
    Execute<IDragHandler>(_pointer.pointerDrag.Get(), [this](IDragHandler& h) { h.OnDrag(_pointer); });
}

void EventSystem::Up(Render::Vector2 position) {
    // A release away from the last move moves there first, so a drag sees all of its way.
    if (!(position == _pointer.position)) Move(position);
    // A handler called from Move may have disabled the system, which cancels the press and leaves
    // nothing to release.
    if (!_pressed) return;
    _pointer.delta = position - _pointer.position;
    _pointer.position = position;
    const auto hit = Raycast(position);
    _pointer.pointerCurrentRaycast = hit ? *hit : RaycastResult{};
    Engine::Ref<Engine::Node> over = hit ? hit->node : Engine::Ref<Engine::Node>();

    Execute<IPointerUpHandler>(_pointer.pointerPress.Get(), [this](IPointerUpHandler& h) { h.OnPointerUp(_pointer); });
    // Looked up after the up handlers have run, since they may have destroyed or disabled either
    // node.
    Engine::Node* clickHandler = HandlerNode<IPointerClickHandler>(over.Get());
    Engine::Node* pressed = _pointer.pointerPress.Get();
    if (pressed != nullptr && pressed == clickHandler && _pointer.eligibleForClick) {
        Execute<IPointerClickHandler>(pressed, [this](IPointerClickHandler& h) { h.OnPointerClick(_pointer); });
    } else if (_pointer.pointerDrag.Get() != nullptr && _pointer.dragging) {
        // A release that clicks sends no drop, even after a drag; the end of the drag below is
        // sent either way.
        ExecuteHierarchy<IDropHandler>(over.Get(), [this](IDropHandler& h) { h.OnDrop(_pointer); });
    }
    // Read again because the click or drop handler may have destroyed the dragged node.
    if (_pointer.pointerDrag.Get() != nullptr && _pointer.dragging) {
        Execute<IEndDragHandler>(_pointer.pointerDrag.Get(), [this](IEndDragHandler& h) { h.OnEndDrag(_pointer); });
    }
    // Cleared only now, so the handlers above could still read the press and the drag. The
    // positions and raycasts stay until the next Down or Cancel.
    _pointer.eligibleForClick = false;
    _pointer.pointerPress.Reset();
    _pointer.rawPointerPress.Reset();
    _pointer.pointerDrag.Reset();
    _pointer.dragging = false;
    _pressed = false;
}

std::optional<Render::Vector2> EventSystem::ScreenPointOf(std::string_view path) const {
    Engine::Node* node = _runtime.Scenes().Find(path);
    if (node == nullptr) return std::nullopt;
    const auto* rect = node->GetComponent<RectTransform>();
    if (rect == nullptr) return std::nullopt;
    return rect->LocalToScreen(rect->Rect().Center());
}

std::optional<Render::Vector2> EventSystem::PointOrLog(std::string_view path) const {
    const Engine::Node* node = _runtime.Scenes().Find(path);
    // An inactive element gets its own message. A missing node falls through to the second
    // warning, which also covers a node without a rect.
    if (node != nullptr && !node->ActiveInHierarchy()) {
        Engine::Log::Warning("Interface element {0} is not active", std::string(path));
        return std::nullopt;
    }
    auto point = ScreenPointOf(path);
    if (!point) Engine::Log::Warning("No interface element at {0}", std::string(path));
    return point;
}

bool EventSystem::Press(std::string_view path) {
    const auto point = PointOrLog(path);
    if (point) _input.InjectPointerDown(*point);
    return point.has_value();
}

bool EventSystem::Release(std::string_view path) {
    const auto point = PointOrLog(path);
    // The up lands on this element wherever the press was. Up first moves the pointer there, so
    // pressing one path and releasing another can act as a drag.
    if (point) _input.InjectPointerUp(*point);
    return point.has_value();
}

bool EventSystem::Click(std::string_view path) {
    const auto point = PointOrLog(path);
    if (point) _input.InjectClick(*point);
    return point.has_value();
}

bool EventSystem::Drag(std::string_view path, Render::Vector2 delta, int steps) {
    const auto point = PointOrLog(path);
    if (!point) return false;
    // At least one move, which also keeps the division below away from zero. With 4 steps and a
    // delta of (40, 0) the moves land 10, 20, 30 and 40 pixels along, the last one at the release
    // point.
    steps = std::max(1, steps);
    _input.InjectPointerDown(*point);
    for (int i = 1; i <= steps; ++i)
        _input.InjectPointerMove(*point + delta * (static_cast<float>(i) / static_cast<float>(steps)));
    _input.InjectPointerUp(*point + delta);
    return true;
}

}  // namespace UI
