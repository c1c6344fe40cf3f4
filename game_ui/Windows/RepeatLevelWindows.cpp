/*
 * Runs the two windows that play a level again: the repeat window, which lists the goals and can
 * lead back to the lobby, and the restart window, which pauses the music and slides a dog in. Both
 * skip the launch window's own Initialize, wire their buttons to events and leave the outcome to
 * their mediators. The mediators share one rule for lives: above 1.0 the level starts through
 * RestartOptions, otherwise the lives store opens. Both windows need LaunchLevelWindowOptions and
 * throw without them.
 */
#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/Tasks/TaskHelpers.h"
#include "commerce/Store/HealthStoreWindow.h"
#include "core/Localization/T.h"
#include "game_ui/Windows/RepeatLevelWindow.h"
#include "game_ui/Windows/RestartLevelWindow.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/tween/NodeTweens.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<WindowTaskView> taskRegistration;
const UI::ComponentRegistration<RepeatLevelWindow> repeatRegistration;
const UI::ComponentRegistration<RepeatLevelWindowMediator> repeatMediatorRegistration;
const UI::ComponentRegistration<RestartLevelWindow> restartRegistration;
const UI::ComponentRegistration<RestartLevelWindowMediator> restartMediatorRegistration;

using Localization::T;

constexpr float DogSlide = 300;  // units to the left of its place the dog starts from

// More than one life, since the restart takes one.
bool ALifeIsLeft(Player& player) { return player.Health() > 1.0f; }
}  // namespace

// An empty level id is passed on as no id at all, not as an empty string. The level data, type and
// pattern are carried over as they are.
StartGameOptions RestartOptions(const LaunchLevelWindowOptions& options) {
    return StartGameOptions(options.LevelData, {}, std::nullopt, options.LevelType,
                            options.LevelId.empty() ? std::nullopt : std::optional<std::string>(options.LevelId),
                            options.LevelPattern, std::nullopt);
}

// The icon depends on the game and is left alone without one, but the amounts come from the task
// itself and are always written: 3 of 10 reads "3/10".
void WindowTaskView::Initialize(const ITask& task) {
    if (_game) {
        const std::string icon = TaskHelpers::GetTaskIconNameByTask(task, *_game);
        const auto& sprites = _taskIconsAtlas.sprites;
        if (std::find(sprites.begin(), sprites.end(), icon) != sprites.end()) _taskIcon->SetSprite(icon);
        else Engine::Log::Error("The atlas {0} has no sprite {1}", _taskIconsAtlas.name, icon);
    }
    _taskAmountLabel->SetText(std::to_string(task.CurrentAmount()) + "/" + std::to_string(task.RequiredAmount()));
}

void RepeatLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    // Sets up only the base window part, so the caption and both button listeners have to be set
    // here.
    InitializeBaseWindow(std::move(options));
    if (_closeButton) {
        // Earlier listeners go first, so a click on close only raises the event and the mediator
        // decides what follows.
        _closeButton->OnClick().RemoveAllListeners();
        _closeClick = _closeButton->OnClick().AddListener([this] { OnRejectButtonClick.Raise(); });
    }
    auto launch = OptionsAs<LaunchLevelWindowOptions>();
    if (!launch) throw std::logic_error("RepeatLevelWindow needs LaunchLevelWindowOptions");
    _captionLabel->SetText(T::GetString("Level {0}", launch->GetLevelId()));
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmit(); });
}

// Null tasks are skipped without using up the template. For null, A, B the template shows A and
// one copy shows B; an empty list leaves the template as the layout made it.
void RepeatLevelWindow::InitializeByMediator(std::span<const std::shared_ptr<ITask>> tasks) {
    Engine::Node* parent = _windowTask->GetNode().Parent();
    bool first = true;
    for (const auto& task : tasks) {
        if (!task) continue;
        if (first) {
            first = false;
            _windowTask->Initialize(*task);
            continue;
        }
        // Reached from the second goal on, so without a loader or a parent the first goal is still
        // shown.
        if (!_layouts || parent == nullptr) {
            Engine::Log::Error("RepeatLevelWindow cannot copy its goal entry");
            return;
        }
        UI::LayoutResult made = _layouts->Copy(_windowTask->GetNode(), parent);
        if (auto* view = made.RootComponent<WindowTaskView>()) {
            made.Root()->SetActive(true);
            view->Initialize(*task);
        }
    }
}

void RepeatLevelWindowMediator::OnRegister() {
    _connections.Add(View->StartGameRequested.Add([this] { OnStartLevel(); }));
    _connections.Add(View->OnRejectButtonClick.Add([this] { OnReject(); }));
    View->InitializeByMediator(_game->Tasks);
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
}

void RepeatLevelWindowMediator::OnStartLevel() {
    // Exactly 1.0 is not enough. The store is then pushed while this window stays open, so the
    // player can press start again afterwards.
    if (!ALifeIsLeft(*_player)) {
        _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
        return;
    }
    auto options = View->OptionsAs<LaunchLevelWindowOptions>();
    if (options) _switchToGameSignal->Fire(RestartOptions(*options));
    View->Close();
}

void RepeatLevelWindowMediator::OnReject() {
    // Taken before Close, so the level type for the lobby is already in hand; without options the
    // lobby gets its defaults.
    auto options = View->OptionsAs<LaunchLevelWindowOptions>();
    View->Close();
    LobbySceneOptions lobby;
    if (options) lobby.LevelType = options->LevelType;
    _switchToLobbySignal->Fire(lobby);
}

void RestartLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    InitializeBaseWindow(std::move(options));
    auto restart = OptionsAs<LaunchLevelWindowOptions>();
    if (!restart) throw std::logic_error("RestartLevelWindow needs LaunchLevelWindowOptions");
    // The music id exists only in the derived options. With plain launch options it is not set
    // here, and with an empty id no music is paused.
    if (auto music = OptionsAs<RestartLevelWindowOptions>()) _gameplayMusicId = music->GameplayMusicId;
    if (_closeButton) {
        _closeButton->OnClick().RemoveAllListeners();
        _closeClick = _closeButton->OnClick().AddListener([this] { OnRejectButtonClick.Raise(); });
    }
    // Unlimited needs a player with at least 1 left of InfinityLivesTime; without a player the
    // window warns about the lost life.
    const bool unlimited = _player && _player->InfinityLivesTime() >= 1;
    _lostLife->SetActive(!unlimited);
    _unlimitedLives->SetActive(unlimited);
    _captionLabel->SetText(
        T::GetString(unlimited ? "You want to\nrestart the level?" : "Restarting level\nwill spend one life"));
    _submitClick = _submitButton->OnClick().AddListener([this] { OnSubmit(); });

    // The layout place is read before the dog is moved, since the tween has to end there: a dog
    // laid out at x = 50 starts at x = -250.
    const Engine::Vector3 place = _dog->LocalPosition();
    _dog->SetLocalPosition(place - Engine::Vector3{DogSlide, 0, 0});
    const Engine::Vector3 bubbleScale = _bubble->LocalScale();
    // Flat at first, so the bubble cannot be seen until the dog arrives at 0.5; it then grows to 1
    // in x and y by 0.75, with its own z scale kept.
    _bubble->SetLocalScale({0, 0, bubbleScale.z});
    _entry.Kill();
    _entry = Tween::NewSequence();
    _entry.Insert(0, Tween::MoveLocal(*_dog, place, 0.5).SetEase(Tween::Ease::InOutQuad))
        .Insert(0.5, Tween::Scale(*_bubble, Engine::Vector3{1, 1, bubbleScale.z}, 0.25));
    // The unscaled clock lets the entry play at normal speed even when game time is slowed or
    // stopped.
    _entry.SetClock(Tween::Clock::Unscaled).SetTarget(GetNode());
    if (_audioPlayer && !_gameplayMusicId.empty()) _audioPlayer->Pause(_gameplayMusicId);
}

void RestartLevelWindow::ShowDifficult() { LaunchLevelWindow::ShowDifficult(); }

void RestartLevelWindow::OnDestroy() {
    _entry.Kill();
    // Pairs with the Pause in Initialize and relies on the same id: if _gameplayMusicId changed in
    // between, the paused music would not be the one resumed.
    if (_audioPlayer && !_gameplayMusicId.empty()) _audioPlayer->Resume(_gameplayMusicId);
    LaunchLevelWindow::OnDestroy();
}

void RestartLevelWindowMediator::OnRegister() {
    _connections.Add(_tutorialStartedSignal->Subscribe([this] { View->Close(); }));
    _connections.Add(_tutorialFinishedSignal->Subscribe([this] { View->Close(); }));
    // This signal may be absent, so it is tested first; the two tutorial signals above are used
    // without a test.
    if (_gameTutorialShowSignal)
        _connections.Add(_gameTutorialShowSignal->Subscribe([this](const GameTutorialOptions&) { View->Close(); }));
    _connections.Add(View->StartGameRequested.Add([this] { OnStartLevel(); }));
    _connections.Add(View->OnRejectButtonClick.Add([this] { View->Close(); }));
    // A health update that leaves more than one life starts the level again without another click;
    // at 1.0 or less it does nothing.
    _connections.Add(_playerHealthUpdateSignal->Subscribe([this](float) {
        if (ALifeIsLeft(*_player)) RestartIfALifeIsLeft();
    }));
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
}

// Despite the name, no lives are counted here: both callers test ALifeIsLeft first, and a new
// caller must do the same. Without launch options nothing is fired.
void RestartLevelWindowMediator::RestartIfALifeIsLeft() {
    auto options = View->OptionsAs<LaunchLevelWindowOptions>();
    if (options) _switchToGameSignal->Fire(RestartOptions(*options));
}

// The window closes whichever way the lives test goes, unlike the repeat window, which stays open
// when the store is pushed.
void RestartLevelWindowMediator::OnStartLevel() {
    View->Close();
    if (ALifeIsLeft(*_player)) {
        RestartIfALifeIsLeft();
        return;
    }
    _pushWindowSignal->Fire(WindowType<Purchasing::HealthStoreWindow>(), WindowOptions::Empty());
}

}  // namespace Tidewell::Game
