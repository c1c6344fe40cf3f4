#pragma once
// The plate that presents a level's goals at its start. Only its contract is here: the plate's view and its
// factory come with the game-scene interface. A scene without the factory shows no plate.
#include <functional>
#include <memory>
#include <vector>

#include "board/Tasks/ITask.h"
#include "core/Views/View.h"

namespace Tidewell::Game {

class StartGamePlateView : public View {
public:
    class Factory {
    public:
        virtual ~Factory() = default;
        // A new plate in the scene; the caller places it.
        virtual StartGamePlateView& Create() = 0;
    };

    virtual void Initialize(const std::vector<std::shared_ptr<ITask>>& tasks) = 0;
    // Plays the plate and calls back at its end.
    virtual void Show(std::function<void()> onComplete) = 0;
};

}  // namespace Tidewell::Game
