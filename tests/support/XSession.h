#pragma once
// A real X display for window tests: an Xvfb server of the test's own (on a display number the server picks) and
// a mouse that reaches the program's window through that server, as a player's does.
//     auto server = XvfbServer::Start(800, 1440);   // null when no Xvfb can run here
//     server->UseForSdl();                          // DISPLAY and the x11 video driver, before the window
//     XMouse mouse(server->Display(), "Tidewell");
//     mouse.Click({360, 640}, {720, 1280});         // a point of the 720 x 1280 picture
//     mouse.Keys("z", {"Control_L"});               // Ctrl+Z, to the window (it takes the keyboard focus)
#include <initializer_list>
#include <memory>
#include <string>
#include <sys/types.h>

#include "platform/render/Vector2.h"

struct _XDisplay;

namespace Tidewell::Testing {

class XvfbServer {
public:
    // Started and answering; null (with the reason in `error`) when it could not be.
    static std::unique_ptr<XvfbServer> Start(int width, int height, std::string* error = nullptr);
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // ":N"
    const std::string& Display() const { return _display; }
    // Points DISPLAY at the server and SDL at its x11 driver.
    void UseForSdl() const;

private:
    XvfbServer(pid_t pid, std::string display) : _pid(pid), _display(std::move(display)) {}
    pid_t _pid;
    std::string _display;
};

class XMouse {
public:
    XMouse(const std::string& display, std::string windowName);
    ~XMouse();
    XMouse(const XMouse&) = delete;
    XMouse& operator=(const XMouse&) = delete;

    // The named top-level window is mapped (found again each time until it is).
    bool WindowFound();
    // Press, move and release at points of the window's picture of `picture` pixels, scaled to the window's size;
    // `button` 1 is the left one, 2 the middle one, 3 the right one.
    bool Press(Render::Vector2 at, Render::Vector2 picture, unsigned int button = 1);
    bool MoveTo(Render::Vector2 at, Render::Vector2 picture);
    bool Release(Render::Vector2 at, Render::Vector2 picture, unsigned int button = 1);
    bool Click(Render::Vector2 at, Render::Vector2 picture, unsigned int button = 1) {
        return Press(at, picture, button) && Release(at, picture, button);
    }
    // A key pressed and released (an X keysym name: "z", "Delete", "F5", "Return"), with modifier keys held
    // around it ("Control_L", "Shift_L").
    bool Keys(const std::string& key, std::initializer_list<const char*> held = {});
    // One key's press or release alone (an interface that reads keys by the frame wants frames between them).
    bool KeyDown(const std::string& key) { return SendKey(2 /* KeyPress */, key.c_str(), _keyState); }
    bool KeyUp(const std::string& key) { return SendKey(3 /* KeyRelease */, key.c_str(), _keyState); }
    // Each character of `text` typed as its key (letters, digits, '.', '_', '-').
    bool Type(const std::string& text);

private:
    bool Send(int type, Render::Vector2 at, Render::Vector2 picture, unsigned int button = 1);
    bool SendKey(int type, const char* keysym, unsigned int state);

    _XDisplay* _x = nullptr;
    std::string _windowName;
    unsigned long _window = 0;
    unsigned int _buttons = 0;
    unsigned int _keyState = 0;
};

}  // namespace Tidewell::Testing
