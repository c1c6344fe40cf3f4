/*
 * Starts a private Xvfb process, learns its display number through a pipe, and sends mouse and key
 * events to a named window on that display. The server object owns the process and ends it on
 * destruction; the mouse holds its own connection to the display. Mouse and key events first look
 * up the window, so input fails with false until the program has mapped it. Events are built by
 * hand and sent to that window, with pressed buttons and held modifiers carried in their state
 * fields.
 */
#include "tests/support/XSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>
#include <vector>

extern char** environ;

namespace Tidewell::Testing {

namespace {

constexpr const char* XvfbPath = "/usr/bin/Xvfb";

void Fail(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

// Reads the display number Xvfb writes once it listens; empty after `seconds` or when it ended.
std::string ReadDisplay(int fd, double seconds) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        // Waits in slices of 100 ms so that the deadline is checked again even when nothing
        // arrives.
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[32];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        // Zero bytes means the write end is closed, so the server has ended and no number will
        // follow.
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        // The number may come in pieces; only the newline shows that it is whole. "99\n" becomes
        // ":99".
        if (text.find('\n') != std::string::npos) break;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text.empty() ? std::string() : ":" + text;
}

}  // namespace

std::unique_ptr<XvfbServer> XvfbServer::Start(int width, int height, std::string* error) {
    if (access(XvfbPath, X_OK) != 0) {
        Fail(error, "no Xvfb at /usr/bin/Xvfb");
        return nullptr;
    }
    // Xvfb inherits the write end and is told its descriptor number through -displayfd; the read
    // end stays here.
    int pipe[2];
    if (::pipe(pipe) != 0) {
        Fail(error, "no pipe for Xvfb's display number");
        return nullptr;
    }
    const std::string fd = std::to_string(pipe[1]);
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    std::vector<std::string> args{XvfbPath, "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, which must stay unchanged until the spawn is
    // done. The list has to end in a null pointer.
    for (auto& each : args) argv.push_back(each.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // Its chatter stays out of the test's output.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, XvfbPath, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy of the write end still open, the pipe would not report its end when Xvfb
    // exits early, and ReadDisplay would sit out its full ten seconds.
    close(pipe[1]);
    if (spawned != 0) {
        close(pipe[0]);
        Fail(error, std::string("Xvfb did not start: ") + std::strerror(spawned));
        return nullptr;
    }
    const std::string display = ReadDisplay(pipe[0], 10);
    close(pipe[0]);
    if (display.empty()) {
        // The process may still be running without having answered. It is ended and waited for, so
        // that no zombie is left behind.
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        Fail(error, "Xvfb gave no display");
        return nullptr;
    }
    return std::unique_ptr<XvfbServer>(new XvfbServer(pid, display));
}

// Waits for the process to be gone, so the display has ended when the destructor returns. Close
// XMouse connections to it first.
XvfbServer::~XvfbServer() {
    kill(_pid, SIGTERM);
    waitpid(_pid, nullptr, 0);
}

// Changes the environment of the whole test process, replacing earlier values, and does not
// restore them. SDL reads it when its video starts, so call this before that.
void XvfbServer::UseForSdl() const {
    setenv("DISPLAY", _display.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
}

// A display that cannot be opened leaves `_x` null; nothing is thrown, and every later press, move
// or key returns false.
XMouse::XMouse(const std::string& display, std::string windowName)
    : _x(XOpenDisplay(display.c_str())), _windowName(std::move(windowName)) {}

XMouse::~XMouse() {
    if (_x != nullptr) XCloseDisplay(_x);
}

// Looks through the direct children of the root window for a viewable one whose name matches
// exactly. The result is kept, so a window that is closed and made anew is not looked up again by
// the same XMouse.
bool XMouse::WindowFound() {
    if (_x == nullptr) return false;
    if (_window != 0) return true;
    Window root = DefaultRootWindow(_x);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(_x, root, &root, &parent, &children, &count) == 0) return false;
    for (unsigned int i = 0; i < count && _window == 0; ++i) {
        XWindowAttributes attributes;
        // Only a viewable window may take the focus; asking for it on another one is an X error.
        if (XGetWindowAttributes(_x, children[i], &attributes) == 0 || attributes.map_state != IsViewable) continue;
        char* name = nullptr;
        if (XFetchName(_x, children[i], &name) != 0 && name != nullptr) {
            if (_windowName == name) _window = children[i];
            XFree(name);
        }
    }
    if (children != nullptr) XFree(children);
    // Keys go to the window with the focus; there is no window manager to give it.
    if (_window != 0) {
        XSetInputFocus(_x, _window, RevertToParent, CurrentTime);
        XSync(_x, False);
    }
    return _window != 0;
}

// Scales a point of the picture to the window's current size: (360, 640) of a 720 x 1280 picture
// becomes (400, 720) in a window of 800 x 1440. The size is asked for each time, so a resize
// between events is followed.
bool XMouse::Send(int type, Render::Vector2 at, Render::Vector2 picture, unsigned int button) {
    if (!WindowFound() || picture.x <= 0 || picture.y <= 0) return false;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(_x, _window, &attributes) == 0) return false;
    const int x = static_cast<int>(at.x * static_cast<float>(attributes.width) / picture.x);
    const int y = static_cast<int>(at.y * static_cast<float>(attributes.height) / picture.y);
    // The server's own pointer goes there (a real motion for the window), then the event itself.
    XWarpPointer(_x, None, _window, 0, 0, 0, 0, x, y);
    XEvent event;
    std::memset(&event, 0, sizeof event);
    Window root = DefaultRootWindow(_x);
    int rootX = x, rootY = y;
    Window child = 0;
    // An event carries its position both within the window and on the root, so the second is
    // worked out here.
    XTranslateCoordinates(_x, _window, root, x, y, &rootX, &rootY, &child);
    if (type == MotionNotify) {
        event.xmotion =
            XMotionEvent{MotionNotify, 0,     True,     _x,           _window, root, None, CurrentTime, x, y,
                         rootX,        rootY, _buttons, NotifyNormal, True};
        XSendEvent(_x, _window, True, PointerMotionMask, &event);
    } else {
        event.xbutton = XButtonEvent{type, 0, True,  _x,    _window,  root,   None, CurrentTime,
                                     x,    y, rootX, rootY, _buttons, button, True};
        XSendEvent(_x, _window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
        // X's button masks are consecutive bits, so button 3 shifts Button1Mask by two to give
        // Button3Mask. `_buttons` changes only after the event is sent, because an event's state
        // describes the buttons just before it.
        const unsigned int mask = Button1Mask << (button - 1);
        _buttons = type == ButtonPress ? (_buttons | mask) : (_buttons & ~mask);
    }
    // Returns once the server has handled the requests, not once the program has read the event.
    XSync(_x, False);
    return true;
}

// Turns a keysym name into the key code of the server's keyboard map; an unknown name, or one with
// no key, gives false and sends nothing. Sent events do not change the server's own modifier
// state, so the caller passes it in `state`.
bool XMouse::SendKey(int type, const char* keysym, unsigned int state) {
    if (!WindowFound()) return false;
    const KeySym symbol = XStringToKeysym(keysym);
    if (symbol == NoSymbol) return false;
    const KeyCode code = XKeysymToKeycode(_x, symbol);
    if (code == 0) return false;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    Window root = DefaultRootWindow(_x);
    event.xkey = XKeyEvent{type, 0, True, _x, _window, root, None, CurrentTime, 1, 1, 1, 1, state, code, True};
    XSendEvent(_x, _window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
    XSync(_x, False);
    return true;
}

// For "z" with Control_L: Control_L goes down with state 0, z goes down and up with ControlMask,
// then Control_L comes up.
bool XMouse::Keys(const std::string& key, std::initializer_list<const char*> held) {
    unsigned int state = 0;
    for (const char* modifier : held) {
        if (!SendKey(KeyPress, modifier, state)) return false;
        const std::string name = modifier;
        // Compares the beginning only, so the left and right keys both count. Other modifiers are
        // pressed but add nothing to the state.
        if (name.rfind("Control", 0) == 0) state |= ControlMask;
        if (name.rfind("Shift", 0) == 0) state |= ShiftMask;
    }
    const bool sent = SendKey(KeyPress, key.c_str(), state) && SendKey(KeyRelease, key.c_str(), state);
    // Let go in reverse order, even when the key itself could not be sent, so that the modifiers
    // do not stay down.
    for (auto modifier = std::rbegin(held); modifier != std::rend(held); ++modifier)
        SendKey(KeyRelease, *modifier, state);
    return sent;
}

// Letters and digits are their own keysym names; the three signs need theirs spelled out. A
// capital shares its key with the small letter, so Shift tells them apart. Stops at the first
// character that fails, with the earlier ones already typed.
bool XMouse::Type(const std::string& text) {
    for (const char c : text) {
        std::string key(1, c);
        if (c == '.') key = "period";
        if (c == '_') key = "underscore";
        if (c == '-') key = "minus";
        const bool shifted = (c >= 'A' && c <= 'Z') || c == '_';
        if (!(shifted ? Keys(key, {"Shift_L"}) : Keys(key))) return false;
    }
    return true;
}

// The motion comes first so that the program knows the pointer's place before the button changes;
// if it fails, no button event is sent.
bool XMouse::Press(Render::Vector2 at, Render::Vector2 picture, unsigned int button) {
    return Send(MotionNotify, at, picture) && Send(ButtonPress, at, picture, button);
}

bool XMouse::MoveTo(Render::Vector2 at, Render::Vector2 picture) { return Send(MotionNotify, at, picture); }

bool XMouse::Release(Render::Vector2 at, Render::Vector2 picture, unsigned int button) {
    return Send(MotionNotify, at, picture) && Send(ButtonRelease, at, picture, button);
}

}  // namespace Tidewell::Testing
