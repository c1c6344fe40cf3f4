#pragma once
// Whether the application has the input focus: true until the window layer says otherwise. The audio
// bookkeeping reads it, since a sound's playing state is not to be trusted while the application is
// in the background.
namespace Sound {

class InputFocus {
public:
    static bool Has();
    static void Set(bool hasFocus);
};

}  // namespace Sound
