#pragma once
// The pointer and the keyboard as seen this frame. The mouse is the single touch (button Left is the
// finger). Positions are target pixels (x right, y down). The event pump feeds it once a frame in the
// runtime's input phase: BeginFrame, the device's events, then whatever was injected since.
//     if (input.GetPointerDown()) Press(input.PointerPosition());
//     if (input.BackPressed()) ...;
// Tests and tools inject the same events without a window; they take effect in the next input phase:
//     input.InjectClick({360, 640});             // down and up in one frame
//     input.InjectKeyPress(Render::Key::Escape);
// PointerEvents() keeps this frame's presses, releases and moves in order, so a press and a release
// in one frame can both be routed.
#include "platform/render/Key.h"
#include "platform/render/Vector2.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

union SDL_Event;

namespace Render {

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct PointerEvent {
    enum class Type { Down, Up, Move };
    Type type;
    Vector2 position;
    PointerButton button = PointerButton::Left;  // Move: Left
};

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    TouchPhase phase = TouchPhase::Stationary;
};

class Input {
public:
    Vector2 PointerPosition() const { return _position; }
    // Pressed this frame, released this frame, held now.
    bool GetPointerDown(PointerButton button = PointerButton::Left) const { return _buttons[Index(button)].down; }
    bool GetPointerUp(PointerButton button = PointerButton::Left) const { return _buttons[Index(button)].up; }
    bool GetPointer(PointerButton button = PointerButton::Left) const { return _buttons[Index(button)].held; }
    const std::vector<PointerEvent>& PointerEvents() const { return _events; }
    // The finger while it touches and in the frame it lifts: Began, Moved, Stationary or Ended.
    std::optional<Touch> PrimaryTouch() const;
    // This frame's scrolling: y > 0 away from the user, x > 0 to the right.
    Vector2 WheelDelta() const { return _wheel; }

    bool GetKeyDown(Key key) const;
    bool GetKeyUp(Key key) const;
    bool GetKey(Key key) const;
    bool BackPressed() const { return GetKeyDown(Key::Back); }
    // UTF-8 typed this frame.
    const std::string& TextTyped() const { return _text; }
    bool HasFocus() const { return _focus; }

    void InjectPointerDown(Vector2 position, PointerButton button = PointerButton::Left);
    void InjectPointerUp(Vector2 position, PointerButton button = PointerButton::Left);
    void InjectPointerMove(Vector2 position);
    void InjectClick(Vector2 position);
    void InjectWheel(Vector2 delta);
    void InjectKeyDown(Key key);
    void InjectKeyUp(Key key);
    void InjectKeyPress(Key key);
    void InjectText(std::string text);
    void InjectFocus(bool focused);

    // For the event pump. Device pointer positions are multiplied by pixelScale (window points to
    // target pixels).
    void BeginFrame();
    void Feed(const SDL_Event& event, Vector2 pixelScale = {1, 1});
    void ApplyInjected();

private:
    struct Raw {
        enum class Type { Down, Up, Move, Wheel, KeyDown, KeyUp, Text, Focus } type;
        Vector2 position;
        PointerButton button = PointerButton::Left;
        Key key = Key::Unknown;
        std::string text;
        bool flag = false;
    };
    struct ButtonState {
        bool held = false;
        bool down = false;
        bool up = false;
    };

    static std::size_t Index(PointerButton button) { return static_cast<std::size_t>(button); }
    void Apply(const Raw& raw);

    Vector2 _position;
    Vector2 _wheel;
    ButtonState _buttons[3];
    bool _moved = false;
    std::vector<PointerEvent> _events;
    std::set<std::int32_t> _keysHeld;
    std::vector<std::int32_t> _keysDown;
    std::vector<std::int32_t> _keysUp;
    std::string _text;
    bool _focus = true;
    std::vector<Raw> _injected;
};

}  // namespace Render
