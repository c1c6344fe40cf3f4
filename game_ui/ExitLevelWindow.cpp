/*
 * Turns the two buttons into events, writes the wave progress and holds the level's music while
 * the window lives. Initialize must run before Show, because it stores the music id that Show
 * pauses and OnDestroy resumes. The wave text arrives separately, through InitializeByMediator.
 */
#include "game_ui/ExitLevelWindow.h"

#include "core/Localization/T.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<ExitLevelWindow> registration;
}  // namespace

void ExitLevelWindow::Initialize(std::shared_ptr<WindowOptions> options) {
    BaseWindow::Initialize(std::move(options));
    _submitClick = _submitButton->OnClick().AddListener([this] { SumbitButtonClicked.Raise(); });
    _exitClick = _exitButton->OnClick().AddListener([this] { RejectButtonClicked.Raise(); });
    auto exit = OptionsAs<ExitLevelWindowOptions>();
    _gameplayMusicId = exit ? exit->GameplayMusicId : std::string();
}

void ExitLevelWindow::InitializeByMediator(int currentWave, int waveForThreeStar) {
    _label->SetText(Localization::T::GetString("Waves: ") + std::to_string(currentWave) + "/" +
                    std::to_string(waveForThreeStar));
}

void ExitLevelWindow::Show(std::function<void()> onComplete) {
    // There is no animation to wait for, so completion is reported at once.
    if (onComplete) onComplete();
    if (_audioPlayer) {
        _audioPlayer->Pause(_gameplayMusicId);
        // Remembers the pause, so a window destroyed without being shown resumes nothing.
        _musicPaused = true;
    }
    PlayShowSound();
}

void ExitLevelWindow::OnDestroy() {
    // The level's music comes back with the level, however the window went.
    if (_musicPaused && _audioPlayer) _audioPlayer->Resume(_gameplayMusicId);
    _musicPaused = false;
    BaseWindow::OnDestroy();
}

}  // namespace Tidewell::Game
