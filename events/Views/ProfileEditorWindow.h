#pragma once
// Which window edits the player's profile. The editor lives in the lobby, above the events' views: the lobby
// binds the record with its window type, and the events' windows push it by this key.
#include "core/Windows/WindowType.h"

namespace Tidewell::Events {

struct ProfileEditorWindow {
    WindowTypeKey Type;
};

}  // namespace Tidewell::Events
