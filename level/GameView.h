/*
 * The audio player arrives by injection, and the backdrop and music id come from the layout.
 * GameViewMediator drives the public methods and listens to SetGameplayMusic.
 */
#pragma once
// The game scene's root view: the level's music, the purchase sound, and the dimmed backdrop behind the
// start plate.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/Tasks/ITask.h"
#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "game_ui/StartGamePlateView.h"
#include "platform/engine/Event.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace Tidewell::Game {

class GameView : public View, public Inject::Injectable<GameView> {
public:
    // Started by Start, while StopMusic and TryRestartMusic act on _currentMusic instead.
    static constexpr const char* GameplayMusicSoundId = "gameplay_music";
    static constexpr const char* GameEnterMusicSoundId = "core_enter_music";
    static constexpr const char* BoughtSoundId = "buy_any_item";
    // The alpha the backdrop reaches behind the plate; the fade to it and the fade back to 0 take
    // BackOutFadeTime each.
    static constexpr float BackOutAlpha = 0.5f;
    static constexpr float BackOutFadeTime = 0.5f;

    // Raised once, when the view starts, with the level's music.
    Engine::Event<std::string> SetGameplayMusic;

    // Without injection the player stays null, which each method that plays or stops sound checks
    // for.
    INJECT_METHOD(std::shared_ptr<Audio::IAudioPlayer> audioPlayer) { _audioPlayer = std::move(audioPlayer); }

    // onComplete may be empty. It runs when the plate reports back, before the backdrop starts to
    // clear.
    void ShowStartGamePlate(const std::vector<std::shared_ptr<ITask>>& tasks, StartGamePlateView& startGamePlateView,
                            std::function<void()> onComplete);
    void ItemBought();
    void TryRestartMusic();
    const std::string& CurrentMusic() const { return _currentMusic; }
    void StopMusic();

    JSON_FIELDS(_backOut, _currentMusic)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    UI::LayoutMember<UI::Image> _backOut;
    std::string _currentMusic;
    // The current backdrop fade; it is killed before another starts and when the view is
    // destroyed.
    Tween::Handle _fade;
};

}  // namespace Tidewell::Game
