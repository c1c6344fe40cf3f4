#pragma once
// Routes the pointer to the interface: one per runtime, made after the render layer's Graphics (its
// pump runs in the input phase right after the input is read), dropped before them.
//     UI::EventSystem events(runtime, graphics.GetInput());
// Each frame it takes the input's pointer events in order (the finger, pointer id 0): a press goes
// to the topmost raycast target under it (canvas sorting, then tree order; world objects reached by a
// WorldRaycaster lie below the interface; see EventHandlers.h for who hears what), moves past the
// pixel drag threshold start a drag, a release ends it and may click.
// The selected node follows presses (the first selectable at or above the hit, or none).
// Disabled, it routes nothing (a press in progress is forgotten); DisableForRestOfFrame turns it off
// until the next frame's input phase.
// Tests press elements by path ("/UI/Window/CloseButton"): at the centre of the element's rect on
// screen, through the input, so it takes effect in the next frame like a real touch and reaches
// whatever is on top there.
#include "platform/engine/Connection.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/render/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastResult.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {
class Runtime;
}
namespace Render {
class Input;
struct PointerEvent;
}  // namespace Render

namespace UI {

class EventSystem {
public:
    static constexpr float DefaultDragThreshold = 10;

    // Becomes the current one; a second one alongside is a programming error.
    EventSystem(Engine::Runtime& runtime, Render::Input& input);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The live one, or null.
    static EventSystem* Current();

    Render::Input& GetInput() { return _input; }
    Engine::Runtime& GetRuntime() { return _runtime; }

    float PixelDragThreshold() const { return _dragThreshold; }
    void SetPixelDragThreshold(float pixels) { _dragThreshold = pixels; }

    bool Enabled() const;
    void SetEnabled(bool enabled);
    void DisableForRestOfFrame();

    // Every raycast target under the point, topmost first.
    std::vector<RaycastResult> RaycastAll(Render::Vector2 screen) const;
    // The topmost one, if any.
    std::optional<RaycastResult> Raycast(Render::Vector2 screen) const;

    Engine::Node* CurrentSelected() const { return _selected.Get(); }
    // Deselects the old node and selects the new one (null: none).
    void SetSelected(Engine::Node* node);

    // The pointer in progress, if pressed.
    const PointerEventData* PressedPointer() const { return _pressed ? &_pointer : nullptr; }

    // The centre of the element's rect on screen; none when no node has that path or it has no rect.
    std::optional<Render::Vector2> ScreenPointOf(std::string_view path) const;
    // Input at that point for the next frame; false (logged) when the element is not found or not
    // active.
    bool Press(std::string_view path);
    bool Release(std::string_view path);
    bool Click(std::string_view path);
    // Press at the element, move by `delta` pixels in `steps` moves, release: all in the next frame.
    bool Drag(std::string_view path, Render::Vector2 delta, int steps = 4);

    // Routes one pointer event now (what the pump does for each); for tests that script pointers
    // with their own ids.
    void Route(const Render::PointerEvent& event, int pointerId = 0);
    // What the pump does each frame.
    void Process();

private:
    void Down(Render::Vector2 position, int pointerId);
    void Move(Render::Vector2 position);
    void Up(Render::Vector2 position);
    void Cancel();
    std::optional<Render::Vector2> PointOrLog(std::string_view path) const;

    Engine::Runtime& _runtime;
    Render::Input& _input;
    float _dragThreshold = DefaultDragThreshold;
    bool _enabled = true;
    std::int64_t _disabledFrame = -1;
    PointerEventData _pointer;
    bool _pressed = false;
    Engine::Ref<Engine::Node> _selected;
    Engine::Connection _pump;
};

}  // namespace UI
