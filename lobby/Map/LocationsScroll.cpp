/*
 * Fills the map list, opens it at the player's level and plays the sequences that follow a level.
 * InitializeByMediator comes first: it stores the locations and the opening position that the
 * visibility checks compare with, and supplies the callback by which Update blocks or frees
 * vertical scrolling. The sequences call Animate on the shared view state, work on whichever cells
 * are built, and finish in a callback that enables scrolling and calls Release. Cells come and go,
 * so changes that must last are written to cellData.
 */
#include "lobby/Map/LocationsScroll.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/Random/LooksRandom.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/inject/Container.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ScrollRect.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocationsScroll> registration;
}  // namespace

// This class takes its own dependencies first, so the audio player and the loader are set before
// the base class does its part.
void LocationsScroll::InjectFrom(Inject::Container& container) {
    container.Inject(*this);
    ScrollListCore::InjectFrom(container);
}

void LocationsScroll::InitializeByMediator(std::vector<LocationScrollData> locations, int currentLevel, int maxLevel,
                                           bool firstLoad, std::function<bool()> checkLobbyAnimations) {
    _currentLevel = currentLevel;
    // The data goes in before the position is calculated, because CalculateScrollPosition searches
    // the list stored here.
    SetCellData(std::move(locations));
    _checkLobbyAnimations = std::move(checkLobbyAnimations);
    _currentLevelPosition = CalculateScrollPosition(currentLevel, maxLevel);
    const float content = ContentHeight();
    // The share of the map that fits in the view: 1000 of 8000 gives 0.125. A map without height
    // counts as wholly in view.
    _cellRatio = content > 0 ? ViewportHeight() / content : 1;
    if (scrollRect != nullptr) {
        scrollRect->SetVerticalNormalizedPosition(_currentLevelPosition);
        // The cells go where the map opens now: the scroll view may not report its first move.
        scrollRect->OnValueChanged().Invoke(scrollRect->NormalizedPosition());
    }
    // Adds the second location when no cell or only the first is built. With more cells built it
    // adds none, but still sets up the last one.
    CreateCell(1);
    if (_audioPlayer) {
        // The draw from [1, 2) is always 1: one map tune for now.
        const int tune = LooksRandom::Shared().Range(1, 2);
        _audioPlayer->PlayMusic(fmt::format(LobbyMusicSoundId, tune), true, !firstLoad);
        _audioPlayer->Play(WaterfallSoundId, true, false);
        _audioPlayer->Play(LobbySoundId, true, false);
    }
}

void LocationsScroll::CreateCell(int index) {
    // A new cell only where it belongs, right after the last one: asked for the second location while the
    // list already shows others, a copy placed after them would show the wrong location there.
    if (cells.empty() || cells.back()->dataIndex + 1 == index) ScrollListCore::CreateCell(index);
    if (cells.empty()) return;
    auto* cell = static_cast<LocationsScrollCell*>(cells.back().Get());
    if (cell == nullptr) return;
    // The cell gets a plain pointer, and _cellLoader keeps the loader alive as long as the list
    // holds it.
    cell->SetLayoutLoader(_cellLoader.get());
    // This runs on the last cell even when the call added none, so the same cell can be
    // initialized more than once.
    cell->Initialize(_audioPlayer, _currentLevel);
}

void LocationsScroll::Update() {
    // Until InitializeByMediator has supplied the callback, the scroll view keeps its own setting.
    if (scrollRect == nullptr || !_checkLobbyAnimations) return;
    scrollRect->SetVertical(!_checkLobbyAnimations());
}

float LocationsScroll::ViewportHeight() const {
    if (scrollRect == nullptr) return 0;
    if (UI::RectTransform* viewport = scrollRect->Viewport()) return viewport->Size().y;
    return rectTransform != nullptr ? rectTransform->Size().y : 0;
}

float LocationsScroll::ContentHeight() const {
    UI::RectTransform* content = scrollRect != nullptr ? scrollRect->Content() : nullptr;
    return content != nullptr ? content->Size().y : 0;
}

float LocationsScroll::VerticalPosition() const {
    return scrollRect != nullptr ? scrollRect->VerticalNormalizedPosition() : 0;
}

float LocationsScroll::CalculateScrollPosition(int currentLevel, int maxLevel) {
    const auto& locations = CellData();
    for (std::size_t j = 0; j < locations.size(); ++j) {
        const auto& levels = locations[j].Levels;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            // The first chip in map order with either number wins, so a player past the last level
            // still gets the position of maxLevel.
            if (levels[k].Level != currentLevel && levels[k].Level != maxLevel) continue;
            const float size = defaultCellSize;
            const auto bottom = static_cast<float>(contentPadding.bottom);
            const float viewport = ViewportHeight();
            const float content = ContentHeight();
            // A map no taller than its view has nowhere to scroll.
            if (content - viewport <= 0) return 0;
            // The two halves cancel out, leaving bottom + size * (j + k / count). With size 1000,
            // bottom 100 and the fourth of 10 chips (k 3) in the third location (j 2), the height
            // is 2400.
            const float height = size * 0.5f + bottom +
                                 (size / static_cast<float>(levels.size()) * static_cast<float>(k) - size * 0.5f) +
                                 size * static_cast<float>(j);
            // Half a view is taken off to centre the chip: height 2400 with a view of 800 and
            // content of 5000 gives 2000 / 4200, about 0.48. Chips within half a view of either
            // end are clamped to that end.
            return std::clamp((height - viewport * 0.5f) / (content - viewport), 0.0f, 1.0f);
        }
    }
    return 0;
}

void LocationsScroll::ScrollToLevel(int level, int maxLevel) {
    if (scrollRect == nullptr) return;
    const float target = CalculateScrollPosition(level, maxLevel);
    // The time grows with the square root of the distance: 0.04 of the range takes 1 s, and beyond
    // 0.09 the 1.5 s limit is passed and the list jumps.
    const double seconds = 5.0 * std::sqrt(std::abs(static_cast<double>(VerticalPosition() - target)));
    // Stopped for both branches, since a scroll still running would overwrite the jump as well.
    _scrollTween.Kill();
    if (seconds <= LongestScrollSeconds) {
        UI::ScrollRect* scroll = scrollRect;
        _scrollTween =
            Tween::To([scroll] { return scroll->VerticalNormalizedPosition(); },
                      [scroll](float position) { scroll->SetVerticalNormalizedPosition(position); }, target, seconds)
                .SetEase(Tween::Ease::InOutCubic)
                .SetTarget(*scroll);
    } else {
        scrollRect->SetNormalizedPosition({0, target});
    }
}

bool LocationsScroll::CheckLevelVisibilityBehind(int level) const {
    (void)level;  // always about the level the map opened on
    // The margin above is wider than the one below: opened at 0.5 with a ratio of 0.2, the level
    // counts as visible from 0.4 up to 0.63.
    return VerticalPosition() <= _currentLevelPosition + _cellRatio * 0.5f * 1.3f;
}

bool LocationsScroll::CheckLevelVisibilityInFront(int level) const {
    (void)level;
    return VerticalPosition() >= _currentLevelPosition - _cellRatio * 0.5f;
}

void LocationsScroll::UpdateAvatar(const std::string& avatar, int currentLevel, int maxLevel) {
    // Past the last level the marker belongs to the chip of maxLevel.
    const int level = std::min(currentLevel, maxLevel);
    if (LocationsScrollCell* cell = FindBuiltCell(level)) {
        cell->UpdatePlayerAvatar(avatar, level);
        return;
    }
    // With no built cell for the level, the picture goes into the list's own record, for a cell
    // built from it later.
    for (auto& location : cellData) {
        for (auto& chip : location.Levels) {
            if (chip.Level != level) continue;
            chip.Avatar = avatar;
            return;
        }
    }
}

void LocationsScroll::SetScrollEnabled(bool enabled) {
    if (scrollRect == nullptr) return;
    // Any glide still under way ends before the scroll view is switched off.
    if (!enabled) scrollRect->StopMovement();
    scrollRect->SetEnabled(enabled);
}

bool LocationsScroll::ScrollEnabled() const { return scrollRect != nullptr && scrollRect->Enabled(); }

LocationsScrollCell* LocationsScroll::FindBuiltCell(int level) const {
    for (const auto& ref : cells) {
        auto* cell = static_cast<LocationsScrollCell*>(ref.Get());
        // A cell whose index lies outside the data shows no location at present, so it is passed
        // over before being asked about its levels.
        if (cell == nullptr || cell->dataIndex < 0 || cell->dataIndex >= ItemCount()) continue;
        if (cell->ContainLevel(level)) return cell;
    }
    return nullptr;
}

LocationsScrollCell* LocationsScroll::FinalCell() const {
    for (const auto& ref : cells) {
        auto* cell = static_cast<LocationsScrollCell*>(ref.Get());
        if (cell == nullptr || cell->dataIndex < 0 || cell->dataIndex >= ItemCount()) continue;
        if (cell->HasItem() && cell->Item().FinalLocation) return cell;
    }
    return nullptr;
}

// The pointer leads into cellData, so it is good only until the list is filled again; look it up
// anew after a wait.
LocationScrollData* LocationsScroll::RecordOf(const LocationsScrollCell& cell) {
    if (cell.dataIndex < 0 || cell.dataIndex >= ItemCount()) return nullptr;
    return &cellData[static_cast<std::size_t>(cell.dataIndex)];
}

// From Animate to Release this takes 2.85 s when the marker is there: 2 s of waiting here, then
// 0.35 s of delay and 0.5 s of flight in AnimateAvatar.
Engine::Routine LocationsScroll::MoveAvatar(int currentLevel, std::shared_ptr<ViewState> viewState) {
    co_await Engine::WaitFrame{};
    // Held by a Ref because the marker's cell may go away during the wait; AnimateAvatar then gets
    // null and lands at once.
    Engine::Ref<Engine::Node> marker(PrepareMoveAvatar(currentLevel));
    SetScrollEnabled(false);
    viewState->Animate();
    co_await Engine::WaitSeconds{FlightWaitSeconds};
    if (_audioPlayer) _audioPlayer->Play(AvatarFlySoundId, false, false);
    AnimateAvatar(marker.Get(), viewState);
}

Engine::Node* LocationsScroll::PrepareMoveAvatar(int currentLevel) {
    LocationsScrollCell* cell = FindBuiltCell(currentLevel);
    Engine::Node* marker = cell != nullptr ? cell->GetPlayerAvatar(currentLevel) : nullptr;
    if (marker == nullptr) return nullptr;
    // The target is read before the marker is moved; afterwards it would be the previous chip's
    // place.
    _avatarTargetPos = marker->WorldPosition();
    LocationsScrollCell* previousCell = FindBuiltCell(currentLevel - 1);
    Engine::Node* previous = previousCell != nullptr ? previousCell->GetPlayerAvatar(currentLevel - 1) : nullptr;
    // Without the previous chip the marker stays where it belongs.
    if (previous != nullptr) marker->SetWorldPosition(previous->WorldPosition());
    return marker;
}

void LocationsScroll::AnimateAvatar(Engine::Node* marker, std::shared_ptr<ViewState> viewState) {
    Engine::Ref<LocationsScroll> self(this);
    // The list is held weakly and the view state strongly, so Release is still called when the
    // list is gone by the time of landing.
    auto landed = [self, viewState] {
        if (LocationsScroll* scroll = self.Get()) scroll->SetScrollEnabled(true);
        viewState->Release();
    };
    // With no marker to fly, landing at once still pairs the caller's Animate with a Release and
    // frees the scroll.
    if (marker == nullptr) {
        landed();
        return;
    }
    // The flight is the list's tween, so a marker that goes away mid-flight still lands the count.
    Engine::Ref<Engine::Node> flying(marker);
    const Engine::Vector3 from = marker->WorldPosition();
    const Engine::Vector3 to = _avatarTargetPos;
    _flight.Kill();
    // The tween runs a plain factor from 0 to 1 and the setter blends the positions: a flight from
    // x 100 to x 300 is at 200 when the factor is 0.5.
    _flight = Tween::To([] { return 0.0f; },
                        [flying, from, to](float t) {
                            if (Engine::Node* node = flying.Get())
                                node->SetWorldPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t,
                                                        from.z + (to.z - from.z) * t});
                        },
                        1.0f, FlightSeconds)
                  .SetDelay(FlightDelaySeconds)
                  .SetEase(Tween::Ease::InOutCubic)
                  .SetTarget(*this)
                  .OnComplete(landed);
}

Engine::Routine LocationsScroll::UnlockLocation(int currentLevel, std::shared_ptr<ViewState> viewState,
                                                std::function<void()> onComplete) {
    viewState->Animate();
    co_await Engine::WaitFrame{};
    // Both cells are looked up before the completion is awaited and held by Refs, since either may
    // go away meanwhile.
    Engine::Ref<LocationsScrollCell> previous(FindBuiltCell(currentLevel - 1));
    Engine::Ref<LocationsScrollCell> current(FindBuiltCell(currentLevel));
    if (LocationsScrollCell* cell = previous.Get()) {
        // Cleared in the record before the animation runs, so a cell built from it later does not
        // complete the location again.
        if (LocationScrollData* record = RecordOf(*cell)) record->WillComplete = false;
        Engine::Routine completion = cell->Complete();
        co_await completion;
    }
    Engine::Ref<LocationsScroll> self(this);
    auto done = [self, viewState, onComplete] {
        // onComplete runs before Release, so a follow-up it starts can call Animate while this
        // sequence still holds the view state.
        if (onComplete) onComplete();
        if (LocationsScroll* scroll = self.Get()) scroll->SetScrollEnabled(true);
        viewState->Release();
    };
    // The location is open from now on, also for a cell built later.
    for (auto& location : cellData) {
        // Both ends belong to the location: levels 11 to 20 match 11 as well as 20. The final
        // location has no levels, and testing that first keeps front() and back() valid.
        if (location.Levels.empty() || location.Levels.front().Level > currentLevel ||
            location.Levels.back().Level < currentLevel)
            continue;
        location.IsLocked = false;
        location.WillUnlock = false;
        location.HasIsland = false;
    }
    // If the cell is not built there is nothing to animate, and the sequence ends at once with the
    // records already open.
    if (LocationsScrollCell* cell = current.Get()) cell->Unlock(done);
    else done();
}

Engine::Routine LocationsScroll::MoveUnlockedAvatar(int currentLevel, std::shared_ptr<ViewState> viewState) {
    // Started from UnlockLocation's onComplete, this blocks the scroll only after the wait, so the
    // enabling that follows onComplete does not undo it.
    co_await Engine::WaitFrame{};
    SetScrollEnabled(false);
    viewState->Animate();
    LocationsScrollCell* cell = FindBuiltCell(currentLevel);
    // The marker flies to _avatarTargetPos, which is not set here: PrepareMoveAvatar has to have
    // run for this level beforehand.
    AnimateAvatar(cell != nullptr ? cell->GetPlayerAvatar(currentLevel) : nullptr, viewState);
}

Engine::Routine LocationsScroll::FinishLocation(std::shared_ptr<ViewState> viewState,
                                                std::function<void()> onComplete) {
    co_await Engine::WaitFrame{};
    SetScrollEnabled(false);
    viewState->Animate();
    Engine::Ref<LocationsScroll> self(this);
    auto next = [self, viewState, onComplete] {
        if (onComplete) onComplete();
        if (LocationsScroll* scroll = self.Get()) scroll->SetScrollEnabled(true);
        viewState->Release();
    };
    // Without a built final cell the callback runs directly, so onComplete and Release are not
    // lost when the map's end is out of view.
    if (LocationsScrollCell* cell = FinalCell()) cell->Finish(next);
    else next();
}

}  // namespace Tidewell::Meta
