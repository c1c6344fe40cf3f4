#pragma once
// The level editor scene's composition: the interface cache, the editor's signals, the exit, the way into the
// game scene for playing the level, and the editor's parts, each made once when first asked for.
#include <filesystem>

#include "platform/inject/Container.h"

namespace Tidewell::LevelEditor {

class LevelEditorInstaller {
public:
    static constexpr const char* UICacheFilename = "crvo_le_uicache.json";
    static void Install(Inject::Container& container);
};

}  // namespace Tidewell::LevelEditor
