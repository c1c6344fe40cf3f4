/*
 * Turns device events and injected ones into the same Raw records, which Apply folds into one
 * frame's state. BeginFrame has to run first, since it wipes the per-frame edges, wheel, text and
 * event lists while held buttons, held keys, position and focus carry over. Feed applies a device
 * event at once; the Inject methods only queue, and ApplyInjected drains that queue later. Because
 * both routes end in Apply, injected presses obey the same held checks as real ones.
 */
#include "platform/render/Input.h"

#include <SDL.h>

#include <algorithm>

namespace Render {

namespace {

// Buttons without a PointerButton counterpart give nothing, which makes Feed drop the event.
std::optional<PointerButton> FromSdlButton(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return PointerButton::Left;
        case SDL_BUTTON_RIGHT:
            return PointerButton::Right;
        case SDL_BUTTON_MIDDLE:
            return PointerButton::Middle;
        default:
            return std::nullopt;
    }
}

bool Has(const std::vector<std::int32_t>& keys, Key key) {
    return std::find(keys.begin(), keys.end(), static_cast<std::int32_t>(key)) != keys.end();
}

}  // namespace

// Derived from the Left button on each call. The up flag keeps the touch alive for the frame in
// which held has gone false.
std::optional<Touch> Input::PrimaryTouch() const {
    const ButtonState& finger = _buttons[Index(PointerButton::Left)];
    if (!finger.held && !finger.up) return std::nullopt;
    Touch touch;
    touch.position = _position;
    // Order decides when flags overlap: a click within one frame leaves held false with down and
    // up both set, and reads as Ended without a Began. A press that also moved the pointer reads
    // as Began.
    if (!finger.held) touch.phase = TouchPhase::Ended;
    else if (finger.down) touch.phase = TouchPhase::Began;
    else if (_moved) touch.phase = TouchPhase::Moved;
    else touch.phase = TouchPhase::Stationary;
    return touch;
}

bool Input::GetKeyDown(Key key) const { return Has(_keysDown, key); }

bool Input::GetKeyUp(Key key) const { return Has(_keysUp, key); }

bool Input::GetKey(Key key) const { return _keysHeld.count(static_cast<std::int32_t>(key)) > 0; }

void Input::InjectPointerDown(Vector2 position, PointerButton button) {
    _injected.push_back({Raw::Type::Down, position, button, Key::Unknown, {}, false});
}

void Input::InjectPointerUp(Vector2 position, PointerButton button) {
    _injected.push_back({Raw::Type::Up, position, button, Key::Unknown, {}, false});
}

void Input::InjectPointerMove(Vector2 position) {
    _injected.push_back({Raw::Type::Move, position, PointerButton::Left, Key::Unknown, {}, false});
}

void Input::InjectClick(Vector2 position) {
    InjectPointerDown(position);
    InjectPointerUp(position);
}

void Input::InjectWheel(Vector2 delta) {
    // The scroll delta travels in the position field, where Apply reads it for Wheel.
    _injected.push_back({Raw::Type::Wheel, delta, PointerButton::Left, Key::Unknown, {}, false});
}

void Input::InjectKeyDown(Key key) {
    _injected.push_back({Raw::Type::KeyDown, {}, PointerButton::Left, key, {}, false});
}

void Input::InjectKeyUp(Key key) { _injected.push_back({Raw::Type::KeyUp, {}, PointerButton::Left, key, {}, false}); }

void Input::InjectKeyPress(Key key) {
    InjectKeyDown(key);
    InjectKeyUp(key);
}

void Input::InjectText(std::string text) {
    _injected.push_back({Raw::Type::Text, {}, PointerButton::Left, Key::Unknown, std::move(text), false});
}

void Input::InjectFocus(bool focused) {
    _injected.push_back({Raw::Type::Focus, {}, PointerButton::Left, Key::Unknown, {}, focused});
}

void Input::BeginFrame() {
    // Only the edges are reset; held lasts until a release arrives.
    for (auto& button : _buttons) button.down = button.up = false;
    _moved = false;
    _wheel = {};
    _events.clear();
    _keysDown.clear();
    _keysUp.clear();
    _text.clear();
}

void Input::ApplyInjected() {
    std::vector<Raw> injected;
    // Taking the whole queue leaves it empty, so an event is applied in one frame only.
    injected.swap(_injected);
    for (const Raw& raw : injected) Apply(raw);
}

void Input::Apply(const Raw& raw) {
    switch (raw.type) {
        case Raw::Type::Down: {
            // A press can land away from the last position with no motion event between, so it
            // counts as movement too, though no Move entry is listed.
            if (!(raw.position == _position)) _moved = true;
            _position = raw.position;
            ButtonState& button = _buttons[Index(raw.button)];
            // A second press of a held button still updates the position but makes no new edge or
            // event.
            if (button.held) break;
            button.held = button.down = true;
            _events.push_back({PointerEvent::Type::Down, raw.position, raw.button});
            break;
        }
        case Raw::Type::Up: {
            if (!(raw.position == _position)) _moved = true;
            _position = raw.position;
            ButtonState& button = _buttons[Index(raw.button)];
            // A release with no press before it is ignored, so up is never set for a button that
            // was not held.
            if (!button.held) break;
            button.held = false;
            button.up = true;
            _events.push_back({PointerEvent::Type::Up, raw.position, raw.button});
            break;
        }
        case Raw::Type::Move:
            // Without this, a motion event to the same point would turn a Stationary touch into
            // Moved.
            if (raw.position == _position) break;
            _position = raw.position;
            _moved = true;
            _events.push_back({PointerEvent::Type::Move, raw.position, PointerButton::Left});
            break;
        case Raw::Type::Wheel:
            _wheel += raw.position;
            break;
        case Raw::Type::KeyDown: {
            const auto code = static_cast<std::int32_t>(raw.key);
            // insert reports whether the code was new, so a key already held yields no second
            // down.
            if (_keysHeld.insert(code).second) _keysDown.push_back(code);
            break;
        }
        case Raw::Type::KeyUp: {
            const auto code = static_cast<std::int32_t>(raw.key);
            if (_keysHeld.erase(code) > 0) _keysUp.push_back(code);
            break;
        }
        case Raw::Type::Text:
            _text += raw.text;
            break;
        case Raw::Type::Focus:
            _focus = raw.flag;
            break;
    }
}

void Input::Feed(const SDL_Event& event, Vector2 pixelScale) {
    auto scaled = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * pixelScale.x, static_cast<float>(y) * pixelScale.y};
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto button = FromSdlButton(event.button.button);
            if (!button) return;
            const auto type = event.type == SDL_MOUSEBUTTONDOWN ? Raw::Type::Down : Raw::Type::Up;
            Apply({type, scaled(event.button.x, event.button.y), *button, Key::Unknown, {}, false});
            return;
        }
        case SDL_MOUSEMOTION:
            Apply({Raw::Type::Move,
                   scaled(event.motion.x, event.motion.y),
                   PointerButton::Left,
                   Key::Unknown,
                   {},
                   false});
            return;
        case SDL_MOUSEWHEEL: {
            // SDL negates the deltas when the direction is flipped; the sign undoes that.
            const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Apply({Raw::Type::Wheel,
                   {event.wheel.preciseX * sign, event.wheel.preciseY * sign},
                   PointerButton::Left,
                   Key::Unknown,
                   {},
                   false});
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat of a held key is not a new press.
            if (event.key.repeat != 0) return;
            const auto type = event.type == SDL_KEYDOWN ? Raw::Type::KeyDown : Raw::Type::KeyUp;
            // The cast needs Key values to equal SDL keycodes.
            Apply({type, {}, PointerButton::Left, static_cast<Key>(event.key.keysym.sym), {}, false});
            return;
        }
        case SDL_TEXTINPUT:
            Apply({Raw::Type::Text, {}, PointerButton::Left, Key::Unknown, event.text.text, false});
            return;
        default:
            return;
    }
}

}  // namespace Render
