#pragma once
// The level being edited as the game reads it, and the file it lives in. A level text read here is announced
// to the grid (UpdateFieldDataSignal) and redrawn (RenderSignal).
#include <memory>
#include <string>
#include <string_view>

#include "core/Levels/Level.h"
#include "editor/EditorSignals.h"
#include "platform/inject/Inject.h"

namespace Tidewell::LevelEditor {

class LevelDataStorage {
public:
    INJECT(LevelDataStorage(std::shared_ptr<UpdateFieldDataSignal> updateFieldDataSignal,
                            std::shared_ptr<RenderSignal> renderSignal))
        : _updateFieldDataSignal(std::move(updateFieldDataSignal)), _renderSignal(std::move(renderSignal)) {}

    // Empty while the level was neither saved nor opened.
    std::string LevelPath;
    Game::LevelData LevelData;

    // False (logged) when the text does not read; nothing changes then.
    bool SetJson(std::string_view text);
    // An empty level of one pattern, width by height cells.
    void NewLevel(int width, int height, bool forceClear);

private:
    std::shared_ptr<UpdateFieldDataSignal> _updateFieldDataSignal;
    std::shared_ptr<RenderSignal> _renderSignal;
};

}  // namespace Tidewell::LevelEditor
