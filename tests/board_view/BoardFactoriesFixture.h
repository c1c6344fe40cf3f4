#pragma once
// The piece views' world with a scene container that binds what a board-showing scene binds for its views
// (BoardViewsInstaller over config/Layouts/Board), the level's game record over a board of `size` empty
// slots, and the scene's audio, settings and resources.
#include "board/Game.h"
#include "board/Slot.h"
#include "board_view/Factories/BoardViewsInstaller.h"
#include "platform/inject/Container.h"
#include "tests/board_view/PieceViewFixture.h"

#include <memory>

namespace Tidewell::Game::Testing {

class BoardFactories : public PieceViews {
public:
    // The bindings only; Start() the container once a test has added its own.
    explicit BoardFactories(Render::Vector2Int size = {8, 8}) {
        game->Field = std::make_shared<SlotMatrix>(size, nullptr);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                auto slot = std::make_shared<Slot>();
                slot->Field = game->Field;
                slot->Position = {x, y};
                game->Field->Item(x, y) = slot;
            }
        }
        container.BindInstance(game);
        container.BindInstance(settings);
        container.BindInstanceAs<Audio::IAudioPlayer>(audio);
        container.BindInstance(resources);
        BoardViewsInstaller::InstallBindings(container, ui.Loader(), ui.Root().GetScene());
    }
    ~BoardFactories() override { container.Dispose(); }

    Slot& At(int x, int y) { return *game->Field->Item(x, y); }

    std::shared_ptr<Game> game = std::make_shared<Game>();
    Inject::Container container;
};

}  // namespace Tidewell::Game::Testing
