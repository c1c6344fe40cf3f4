#pragma once
// One level chip of the map: its picture by state (closed, hard, completed, open), the number, the stars,
// the player's marker on the player's chip and the book gained at its level. A click on the chip or the
// marker raises PlayButtonClicked with the level (when the level is open), then plays the tap.
#include <memory>

#include "core/Audio/IAudioPlayer.h"
#include "core/Views/View.h"
#include "lobby/Map/LevelViewData.h"
#include "lobby/Map/StarsView.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/BoneFollower.h"
#include "platform/tween/Handle.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteRef.h"

namespace Tidewell::Meta {

class LevelView : public View {
public:
    static constexpr const char* LevelTapSoundId = "buoy_tap";
    static constexpr double LabelFadeSeconds = 0.25;

    // A click, with the chip's level; the chip's cell listens with its location's click.
    Engine::Event<int> PlayButtonClicked;

    int Level() const { return _level; }
    const LevelViewData& Data() const { return _levelData; }
    // The marker's node: the thing that flies when the player moves on.
    Engine::Node& PlayerIcon() { return *_playerIconView; }

    void Initialize(const LevelViewData& levelData, bool isComplete, std::shared_ptr<Audio::IAudioPlayer> audioPlayer);
    void SetBookItem(int level);
    // The chip of an unlocking location waits hidden: stars at once, label and picture transparent.
    void PrepareSpawn();
    // Shows the chip, then after `delay` fades its label in and shows its stars.
    void Spawn(double delay);
    // The location's last chip completing: one physics step.
    Engine::Routine Complete();

    JSON_FIELDS(_image, _openedLevel, _closedLevel, _hardLevel, _completedLevels, _fireBook, _airBook, _earthBook,
                _levelLabel, _labelBoneFollower, _starsView, _playerIconView, _button, _playerButton, _itemIcon)

protected:
    void Awake() override;

private:
    void Clicked();
    void ShowSprite();
    const UI::SpriteRef& PickSprite() const;
    Engine::Routine SpawnAfter(double delay);

    UI::LayoutMember<UI::Image> _image;
    UI::SpriteRef _openedLevel;
    UI::SpriteRef _closedLevel;
    UI::SpriteRef _hardLevel;
    UI::SpriteRef _completedLevels;
    UI::SpriteRef _fireBook;
    UI::SpriteRef _airBook;
    UI::SpriteRef _earthBook;
    UI::LayoutMember<UI::Label> _levelLabel;
    UI::ComponentRef<Skeleton::BoneFollower> _labelBoneFollower;
    UI::LayoutMember<StarsView> _starsView;
    UI::LayoutMember<Engine::Node> _playerIconView;
    UI::LayoutMember<UI::Button> _button;
    UI::LayoutMember<UI::Button> _playerButton;
    UI::LayoutMember<UI::Image> _itemIcon;

    int _level = 0;
    LevelViewData _levelData;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    Engine::Vector3 _startLabelPos;
    bool _withAvatar = false;
    bool _isComplete = false;
    Engine::Connection _buttonClick;
    Engine::Connection _playerButtonClick;
    Tween::Handle _labelFade;
};

}  // namespace Tidewell::Meta
