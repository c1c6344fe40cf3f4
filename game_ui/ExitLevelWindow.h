#pragma once
// Asks whether to leave a level, showing how far the waves have come. It pauses the level's music from
// its show until it is destroyed; its mediator pauses the game.
#include <functional>
#include <memory>
#include <string>

#include "core/Windows/BaseWindow.h"
#include "game_ui/ExitLevelWindowOptions.h"
#include "platform/engine/Event.h"
#include "platform/ui/Label.h"

namespace Tidewell::Game {

class ExitLevelWindow : public BaseWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/ExitLevelWindow";
    // The exit button: leave the level.
    Engine::Event<> RejectButtonClicked;
    // The submit button: stay in the level.
    Engine::Event<> SumbitButtonClicked;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    void Show(std::function<void()> onComplete) override;
    std::string ShowSound() const override { return "add_move_music"; }

    void InitializeByMediator(int currentWave, int waveForThreeStar);

    JSON_FIELDS_DERIVED(BaseWindow, _submitButton, _exitButton, _label)

protected:
    void OnDestroy() override;

private:
    UI::LayoutMember<UI::Button> _submitButton;
    UI::LayoutMember<UI::Button> _exitButton;
    UI::LayoutMember<UI::Label> _label;
    std::string _gameplayMusicId;
    bool _musicPaused = false;
    Engine::Connection _submitClick;
    Engine::Connection _exitClick;
};

}  // namespace Tidewell::Game
