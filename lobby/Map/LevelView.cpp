/*
 * Fills a map chip from its level data, handles its clicks and fades it in. Initialize undoes what
 * an earlier use left on the chip, so it relies on Awake having recorded the label's resting
 * place. A chip that has to wait hidden goes through PrepareSpawn and later Spawn, which starts a
 * routine that brings back label, picture and stars.
 */
#include "lobby/Map/LevelView.h"

#include <string>

#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LevelView> registration;
}  // namespace

void LevelView::Awake() { _startLabelPos = _levelLabel->GetNode().LocalPosition(); }

void LevelView::Initialize(const LevelViewData& levelData, bool isComplete,
                           std::shared_ptr<Audio::IAudioPlayer> audioPlayer) {
    // The follower goes off first, then the label gets back the rotation and place it had at
    // Awake.
    if (auto* follower = _labelBoneFollower.Get()) follower->SetEnabled(false);
    Engine::Node& label = _levelLabel->GetNode();
    label.SetLocalRotation(0);
    label.SetLocalPosition(_startLabelPos);

    _isComplete = isComplete;
    _audioPlayer = std::move(audioPlayer);
    _withAvatar = levelData.WithAvatar;
    _levelData = levelData;
    _level = levelData.Level;
    GetNode().SetName("Level" + std::to_string(levelData.Level));

    _button->SetInteractable(levelData.IsAviable);
    _playerButton->SetInteractable(levelData.IsAviable);
    // The chip and the marker share one handler, which reads _level when it runs instead of
    // capturing the number.
    _buttonClick = _button->OnClick().AddListener([this] { Clicked(); });
    _playerButtonClick = _playerButton->OnClick().AddListener([this] { Clicked(); });

    // A pooled chip may come from a spawn that never ran.
    _labelFade.Kill();
    _levelLabel->SetAlpha(1);
    _starsView->Reset();
    _starsView->SetStars(levelData.Stars);
    _levelLabel->SetText(std::to_string(levelData.Level));
    // The lobby's tutorials look the chip of level 2 up by this tag.
    GetNode().SetTag(levelData.Level == 2 ? "Level2View" : "Untagged");
    _playerIconView->SetActive(levelData.WithAvatar);
    ShowSprite();
    // The icon goes off first because SetBookItem only turns it on: a chip reused from level 3 for
    // level 4 would otherwise keep the fire book.
    _itemIcon->GetNode().SetActive(false);
    if (!isComplete && !levelData.WithAvatar) SetBookItem(levelData.Level);
}

void LevelView::Clicked() {
    // The map's click first, then the tap.
    PlayButtonClicked.Raise(_level);
    if (_audioPlayer) _audioPlayer->Play(LevelTapSoundId, false, false);
}

void LevelView::ShowSprite() {
    _image->SetAlpha(1);
    const UI::SpriteRef& sprite = PickSprite();
    _image->SetSprite(sprite.Name());
}

// The first match wins. A closed hard level shows the closed picture, and a completed hard level
// keeps the hard one.
const UI::SpriteRef& LevelView::PickSprite() const {
    if (!_levelData.IsAviable) return _closedLevel;
    if (_levelData.IsHard) return _hardLevel;
    if (_isComplete) return _completedLevels;
    return _openedLevel;
}

void LevelView::SetBookItem(int level) {
    const UI::SpriteRef* book = nullptr;
    if (level == 3) book = &_fireBook;
    else if (level == 5) book = &_earthBook;
    else if (level == 8) book = &_airBook;
    if (book == nullptr) return;
    _itemIcon->SetSprite(book->Name());
    _itemIcon->GetNode().SetActive(true);
}

// Has to come after Initialize, which sets both alphas back to 1.
void LevelView::PrepareSpawn() {
    _starsView->Hide();
    _levelLabel->SetAlpha(0);
    _image->SetAlpha(0);
}

void LevelView::Spawn(double delay) {
    GetNode().SetActive(true);
    StartRoutine(SpawnAfter(delay));
}

Engine::Routine LevelView::SpawnAfter(double delay) {
    co_await Engine::WaitSeconds{delay};
    // A label fade left from an earlier spawn is stopped, so that two tweens never write the same
    // alpha.
    _labelFade.Kill();
    UI::Label* label = _levelLabel.Get();
    _labelFade = Tween::To([label] { return label->Alpha(); }, [label](float alpha) { label->SetAlpha(alpha); }, 1.0f,
                           LabelFadeSeconds)
                     .SetTarget(*label);
    // The chip's picture comes back with its label.
    UI::Image* image = _image.Get();
    Tween::To([image] { return image->Alpha(); }, [image](float alpha) { image->SetAlpha(alpha); }, 1.0f,
              LabelFadeSeconds)
        .SetTarget(*image);
    _starsView->Show();
}

Engine::Routine LevelView::Complete() { co_await Engine::WaitFixedStep{}; }

}  // namespace Tidewell::Meta
