/*
 * Start launches the music and announces the level's own track; ShowStartGamePlate dims the
 * backdrop, shows the plate and clears the backdrop when the plate reports back. Both fades share
 * _fade, so each kills the one before it. The sound methods do nothing without an audio player.
 */
#include "level/GameView.h"

#include "platform/engine/Node.h"
#include "platform/tween/Ease.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<GameView> registration;
}  // namespace

void GameView::Start() {
    if (_audioPlayer == nullptr) return;  // a layout shown outside a scene container
    _audioPlayer->PlayMusic(GameplayMusicSoundId, true, false);
    // A listener that subscribes after this point misses the event and has to read CurrentMusic
    // instead.
    SetGameplayMusic.Raise(_currentMusic);
    _audioPlayer->PlayMusic(GameEnterMusicSoundId, false, false);
}

// The fade writes to the backdrop through a plain pointer, so it must not outlive the view.
void GameView::OnDestroy() { _fade.Kill(); }

void GameView::ShowStartGamePlate(const std::vector<std::shared_ptr<ITask>>& tasks,
                                  StartGamePlateView& startGamePlateView, std::function<void()> onComplete) {
    UI::Image* backOut = _backOut.Get();
    _fade.Kill();
    backOut->GetNode().SetActive(true);
    backOut->SetAlpha(0);
    _fade = Tween::To([backOut] { return backOut->Alpha(); }, [backOut](float a) { backOut->SetAlpha(a); },
                      BackOutAlpha, BackOutFadeTime)
                .SetEase(Tween::Ease::InOutSine)
                .SetTarget(*this);
    startGamePlateView.GetNode().SetParent(&GetNode(), false);
    startGamePlateView.Initialize(tasks);
    // The plate may report back after the view is gone: onComplete still runs, but the backdrop is
    // left alone.
    Engine::Ref<GameView> self(this);
    startGamePlateView.Show([self, backOut, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        GameView* view = self.Get();
        if (view == nullptr) return;
        // If the plate closes during the fade-in, the new fade starts from the alpha reached so
        // far.
        view->_fade.Kill();
        view->_fade = Tween::To([backOut] { return backOut->Alpha(); }, [backOut](float a) { backOut->SetAlpha(a); },
                                0.0f, BackOutFadeTime)
                          .SetEase(Tween::Ease::InOutSine)
                          .SetTarget(*view)
                          .OnComplete([backOut] { backOut->GetNode().SetActive(false); });
    });
}

void GameView::ItemBought() {
    if (_audioPlayer != nullptr) _audioPlayer->Play(BoughtSoundId, false, false);
}

void GameView::TryRestartMusic() {
    // Music that is still playing is left to run on, not started over.
    if (_audioPlayer != nullptr && !_audioPlayer->IsPlaying(_currentMusic))
        _audioPlayer->PlayMusic(_currentMusic, true, false);
}

void GameView::StopMusic() {
    if (_audioPlayer != nullptr) _audioPlayer->Stop(_currentMusic);
}

}  // namespace Tidewell::Game
