#pragma once
// Play the level again, with its goals listed, or go back to the lobby: the launch window's body with one
// goal entry per goal and no stars. The start button raises StartGameRequested; the close button raises
// OnRejectButtonClick. Nothing in the game opens it yet.
#include <memory>
#include <span>
#include <string>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Tasks/ITask.h"
#include "core/Player/Player.h"
#include "core/Views/Mediator.h"
#include "core/Views/View.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Windows/WindowSignals.h"
#include "game_ui/LaunchLevelWindow.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/LayoutLoader.h"

namespace Tidewell::Game {

// One goal of the level: its icon and "current/required".
class WindowTaskView : public View, public Inject::IInjectable {
public:
    INJECT_METHOD(std::shared_ptr<Game> game) { _game = std::move(game); }
    void InjectFrom(Inject::Container& container) override { container.Inject(*this); }

    void Initialize(const ITask& task);

    JSON_FIELDS(_taskIcon, _taskAmountLabel, _taskIconsAtlas)

private:
    std::shared_ptr<Game> _game;
    UI::LayoutMember<UI::Image> _taskIcon;
    UI::LayoutMember<UI::Label> _taskAmountLabel;
    SpriteAtlas _taskIconsAtlas;
};

class RepeatLevelWindow : public LaunchLevelWindow {
public:
    static constexpr const char* Layout = "Layouts/Windows/RepeatLevelWindow";

    INJECT_METHOD(Inject::Optional<UI::LayoutLoader> layouts) { _layouts = std::move(layouts); }
    void InjectFrom(Inject::Container& container) override {
        LaunchLevelWindow::InjectFrom(container);
        container.Inject(static_cast<RepeatLevelWindow&>(*this));
    }

    Engine::Event<> OnRejectButtonClick;

    void Initialize(std::shared_ptr<WindowOptions> options) override;
    // One entry per goal in order: the template itself first, copies beside it for the rest.
    virtual void InitializeByMediator(std::span<const std::shared_ptr<ITask>> tasks);

    JSON_FIELDS_DERIVED(LaunchLevelWindow, _windowTask)

protected:
    std::shared_ptr<UI::LayoutLoader> _layouts;

private:
    UI::LayoutMember<WindowTaskView> _windowTask;
};

// Starts the level again while more than one life is left, else opens the lives store; the reject goes back
// to the lobby.
class RepeatLevelWindowMediator : public Mediator<RepeatLevelWindow, RepeatLevelWindowMediator> {
public:
    INJECT_METHOD(std::shared_ptr<Player> player, std::shared_ptr<Game> game,
                  std::shared_ptr<SwitchToGameSignal> switchToGameSignal,
                  std::shared_ptr<PushWindowSignal> pushWindowSignal,
                  std::shared_ptr<SwitchToLobbySignal> switchToLobbySignal) {
        _player = std::move(player);
        _game = std::move(game);
        _switchToGameSignal = std::move(switchToGameSignal);
        _pushWindowSignal = std::move(pushWindowSignal);
        _switchToLobbySignal = std::move(switchToLobbySignal);
    }

protected:
    void OnRegister() override;

private:
    void OnStartLevel();
    void OnReject();

    std::shared_ptr<Player> _player;
    std::shared_ptr<Game> _game;
    std::shared_ptr<SwitchToGameSignal> _switchToGameSignal;
    std::shared_ptr<PushWindowSignal> _pushWindowSignal;
    std::shared_ptr<SwitchToLobbySignal> _switchToLobbySignal;
};

// The same level again, as the launch options give it: no boosters, no bot, no bonus.
StartGameOptions RestartOptions(const LaunchLevelWindowOptions& options);

}  // namespace Tidewell::Game
