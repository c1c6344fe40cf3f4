#pragma once
// The banner that presents a level's goals when a board level begins: it slides down from above the screen,
// lists each goal with its icon and amount, stays for a second or until the screen is touched, and slides back
// up; then it destroys itself and calls back. Every showing gets a new plate from the factory.
// Template: _taskView, the first goal line and the template of the others.
#include <functional>
#include <memory>
#include <vector>

#include "board/Game.h"
#include "board/Tasks/ITask.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "game_ui/Panels/StartGamePlateTaskView.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

class StartGamePlateView : public View, public Inject::Injectable<StartGamePlateView> {
public:
    static constexpr const char* ShowSoundId = "task_appear";
    static constexpr double DropDelay = 0.5;
    static constexpr double SlideTime = 0.5;
    static constexpr float StayTime = 1;

    class Factory : public ViewFactory<StartGamePlateView> {
    public:
        using ViewFactory<StartGamePlateView>::ViewFactory;
    };

    INJECT_METHOD(std::shared_ptr<Game> game, Inject::Optional<Audio::IAudioPlayer> audioPlayer,
                  Inject::Optional<UI::LayoutLoader> layouts) {
        _game = std::move(game);
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }
    void SetDependencies(std::shared_ptr<Game> game, std::shared_ptr<Audio::IAudioPlayer> audioPlayer,
                         std::shared_ptr<UI::LayoutLoader> layouts) {
        _game = std::move(game);
        _audioPlayer = std::move(audioPlayer);
        _layouts = std::move(layouts);
    }

    // One line per goal, the first being the template line itself; then the appearing sound.
    void Initialize(const std::vector<std::shared_ptr<ITask>>& tasks);
    // Plays the plate; `onComplete` runs at the end, after the plate was destroyed.
    void Show(std::function<void()> onComplete);
    void Dispose();

    const std::vector<StartGamePlateTaskView*>& Lines() const { return _lines; }

    JSON_FIELDS(_taskView)

protected:
    void OnDestroy() override;

private:
    Engine::Routine ShowRoutine(std::function<void()> onComplete);

    UI::LayoutMember<StartGamePlateTaskView> _taskView;
    std::shared_ptr<Game> _game;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    // Copies the goal lines.
    std::shared_ptr<UI::LayoutLoader> _layouts;
    std::vector<StartGamePlateTaskView*> _lines;
    Tween::Handle _slide;
};

}  // namespace Tidewell::Game
