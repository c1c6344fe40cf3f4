#pragma once
// One location of the map: its background, its chips placed along the path, the lock over a locked
// location and the sign of the final one. Chips are pooled per cell and reused for every location the
// cell shows as the list recycles it; the cell listens to each chip's click with the click of the location
// it last showed the chip for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio/IAudioPlayer.h"
#include "core/Widgets/Images/SpriteAtlas.h"
#include "core/Widgets/Scroll/BaseScrollCell.h"
#include "lobby/Map/LevelView.h"
#include "lobby/Map/LocationScrollData.h"
#include "lobby/Map/PathCreator.h"
#include "platform/engine/Connection.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/render/Vector2.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"

namespace UI {
class LayoutLoader;
}

namespace Tidewell::Meta {

class LocationsScrollCell : public BaseScrollCell<LocationScrollData> {
public:
    static constexpr double AnimationDelay = 0.05;
    static constexpr double SpawnInterval = 0.15;
    // Path x values are authored for a cell this wide.
    static constexpr float AuthoredWidth = 768;

    // Raised by nothing; kept for path drawing tools.
    Engine::Event<const std::vector<Render::Vector2>&> DrawLevels;

    // Where new chips come from (the list's loader); none: the pool stays as it is.
    void SetLayoutLoader(UI::LayoutLoader* loader) { _loader = loader; }
    void Initialize(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, int playerLevel);
    bool IsInitialized() const { return _isInitialized; }
    bool HasItem() const { return _hasItem; }
    const LocationScrollData& Item() const { return _item; }
    LocationScrollData& Item() { return _item; }

    void UpdateContent(const LocationScrollData& item) override;
    void CreateLevels(const std::vector<Render::Vector2>& points, bool willUnlock);
    void SetBackGround(const std::string& name);

    bool ContainLevel(int level) const;
    bool EmptyLevels() const { return _item.Levels.empty(); }
    // The marker of the chip of `level`; null when the cell has no such chip.
    Engine::Node* GetPlayerAvatar(int level);
    LevelView* GetLevelView(int level);
    void UpdatePlayerAvatar(const std::string& avatar, int level);
    const std::vector<Engine::Ref<LevelView>>& Pool() const { return _levelsPool; }

    // The previous location completing: its last chip's completion.
    Engine::Routine Complete();
    void Unlock(std::function<void()> onComplete);
    Engine::Routine UnlockAnimation(std::function<void()> onComplete);
    void Finish(std::function<void()> onComplete);
    Engine::Routine FinishAnimation(std::function<void()> onComplete);

    JSON_FIELDS(_lockedCanvas, _pathCreator, _levelViewPrefab, _lockedObject, _finalSign, _background,
                _backgroundsAtlas)

private:
    struct ChipClick {
        Engine::Ref<LevelView> chip;
        Engine::Connection click;
    };

    void ShowItem();
    std::vector<LevelView*> LiveChips();
    void ListenToClicks(LevelView& chip);

    UI::LayoutMember<UI::CanvasGroup> _lockedCanvas;
    UI::LayoutMember<PathCreator> _pathCreator;
    std::string _levelViewPrefab;  // the chip's layout
    UI::LayoutMember<Engine::Node> _lockedObject;
    UI::LayoutMember<Engine::Node> _finalSign;
    UI::LayoutMember<UI::Image> _background;
    SpriteAtlas _backgroundsAtlas;

    LocationScrollData _item;
    // The list's record shown, to know it again (the list keeps it while the cell lives).
    const LocationScrollData* _shown = nullptr;
    bool _hasItem = false;
    std::vector<Engine::Ref<LevelView>> _levelsPool;
    std::vector<ChipClick> _chipClicks;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    int _playerLevel = 0;
    bool _isInitialized = false;
    UI::LayoutLoader* _loader = nullptr;
};

}  // namespace Tidewell::Meta
