#pragma once
// The scene "LevelEditor": a scene context with the editor's installer and the shell view, drawn entirely in
// the immediate-mode interface.
#include "platform/engine/SceneManager.h"

namespace Tidewell::LevelEditor {

struct LevelEditorScene {
    static constexpr const char* Name = "LevelEditor";
    static void Register(Engine::SceneManager& scenes);
};

}  // namespace Tidewell::LevelEditor
