#pragma once
// The region map: a vertical, bottom-up recycling list of location cells. It opens centred on the
// player's level, reports whether that level is in view, blocks vertical scrolling while the lobby
// animates, and runs the map's side of the after-level sequences (the marker's flight, a location's
// unlock and the map's finish).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio/IAudioPlayer.h"
#include "core/Views/ViewState.h"
#include "core/Widgets/Scroll/BaseScollController.h"
#include "lobby/Map/LocationScrollData.h"
#include "lobby/Map/LocationsScrollCell.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/inject/Inject.h"
#include "platform/json/Fields.h"
#include "platform/tween/Handle.h"

namespace UI {
class LayoutLoader;
}

namespace Tidewell::Meta {

class LocationsScroll : public BaseScollController<LocationScrollData> {
public:
    static constexpr const char* LobbyMusicSoundId = "map_music_0{0}";
    static constexpr const char* WaterfallSoundId = "waterfall_sound";
    static constexpr const char* LobbySoundId = "lobby_sound";
    static constexpr const char* AvatarFlySoundId = "flight_level";
    static constexpr double FlightWaitSeconds = 2.0;
    static constexpr double FlightDelaySeconds = 0.35;
    static constexpr double FlightSeconds = 0.5;
    // A scroll that would take longer than this jumps instead.
    static constexpr double LongestScrollSeconds = 1.5;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, Inject::Optional<UI::LayoutLoader> loader) {
        _audioPlayer = std::move(audioPlayer);
        _cellLoader = std::move(loader);
    }
    void InjectFrom(Inject::Container& container) override;

    void InitializeByMediator(std::vector<LocationScrollData> locations, int currentLevel, int maxLevel, bool firstLoad,
                              std::function<bool()> checkLobbyAnimations);

    float CalculateScrollPosition(int currentLevel, int maxLevel);
    void ScrollToLevel(int level, int maxLevel);
    bool CheckLevelVisibilityBehind(int level) const;
    bool CheckLevelVisibilityInFront(int level) const;
    bool CheckLevelVisibility(int level) const {
        return CheckLevelVisibilityBehind(level) && CheckLevelVisibilityInFront(level);
    }
    float CurrentLevelPosition() const { return _currentLevelPosition; }
    float CellRatio() const { return _cellRatio; }
    float VerticalPosition() const;

    void UpdateAvatar(const std::string& avatar, int currentLevel, int maxLevel);

    // The scroll area takes input and moves only while enabled.
    void SetScrollEnabled(bool enabled);
    bool ScrollEnabled() const;

    // The built cell showing `level` (or, with -1, the final location); null when none is built.
    LocationsScrollCell* FindBuiltCell(int level) const;
    LocationsScrollCell* FinalCell() const;

    Engine::Routine MoveAvatar(int currentLevel, std::shared_ptr<ViewState> viewState);
    // Puts the marker of `currentLevel` on the previous chip and keeps where it belongs; the marker, or
    // null when its cell is not built.
    Engine::Node* PrepareMoveAvatar(int currentLevel);
    void AnimateAvatar(Engine::Node* marker, std::shared_ptr<ViewState> viewState);
    Engine::Routine UnlockLocation(int currentLevel, std::shared_ptr<ViewState> viewState,
                                   std::function<void()> onComplete);
    Engine::Routine MoveUnlockedAvatar(int currentLevel, std::shared_ptr<ViewState> viewState);
    Engine::Routine FinishLocation(std::shared_ptr<ViewState> viewState, std::function<void()> onComplete);

    template <class V>
    void Fields(V& v) {
        ScrollListCore::Fields(v);
    }

protected:
    void CreateCell(int index) override;
    void Update() override;

private:
    // The list's own record of a cell, so what a sequence changes stays when the cell is recycled.
    LocationScrollData* RecordOf(const LocationsScrollCell& cell);
    float ViewportHeight() const;
    float ContentHeight() const;

    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<UI::LayoutLoader> _cellLoader;
    float _currentLevelPosition = 0;
    int _currentLevel = 0;
    float _cellRatio = 0;
    Engine::Vector3 _avatarTargetPos;
    std::function<bool()> _checkLobbyAnimations;
    Tween::Handle _scrollTween;
    Tween::Handle _flight;
};

}  // namespace Tidewell::Meta
