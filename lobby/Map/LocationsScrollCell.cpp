/*
 * Fills one recycled cell of the map list with a location and plays its completion and unlock
 * animations. UpdateContent keeps a copy of the list's record, and ShowItem turns that copy into
 * lock, sign, chips and background, with CreateLevels matching pooled chips to path points and
 * levels by index. Initialize supplies the audio player and player level that chips need, and may
 * come before or after the first record. The animation routines later clear flags in the cell's
 * own copy, not in the list's record.
 */
#include "lobby/Map/LocationsScrollCell.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Waits.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell::Meta {

namespace {
const UI::ComponentRegistration<LocationsScrollCell> registration;

// Depth first, so pool order is the order of the node tree, and that order decides which point and
// level a chip gets. The search stops at a chip and does not look below it.
void CollectChips(Engine::Node& node, std::vector<LevelView*>& found) {
    if (auto* chip = node.GetComponent<LevelView>()) {
        found.push_back(chip);
        return;
    }
    for (Engine::Node* child : node.Children()) CollectChips(*child, found);
}
}  // namespace

// A record that arrived earlier was drawn without the audio player and with player level 0, so it
// is drawn again here.
void LocationsScrollCell::Initialize(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, int playerLevel) {
    _audioPlayer = std::move(audioPlayer);
    _playerLevel = playerLevel;
    if (_hasItem) ShowItem();
    _isInitialized = true;
}

void LocationsScrollCell::UpdateContent(const LocationScrollData& item) {
    // The same record is recognised by address, so a record changed in place is not redrawn once
    // the cell is initialized.
    if (_hasItem && _shown == &item && _isInitialized) return;
    _item = item;
    _shown = &item;
    _hasItem = true;
    ShowItem();
}

void LocationsScrollCell::ShowItem() {
    // Named after its location, so a chip can be found by path.
    GetNode().SetName(_item.FinalLocation ? std::string("LocationFinal") : "Location" + std::to_string(_item.Id));
    // Parts of the cell destroyed from outside leave it as it stands.
    if (!_lockedObject || !_finalSign || !_pathCreator) {
        Engine::Log::Error("Cell {0} has lost its lock, sign or path", GetNode().Path());
        return;
    }
    _lockedObject->SetActive(_item.IsLocked || _item.FinalLocation);
    _finalSign->SetActive(_item.FinalLocation);
    // The location with id 0 has its own path; the others share one.
    const std::vector<Render::Vector2>& points = _item.Id == 0 ? _pathCreator->FirstLevelPoints : _pathCreator->Points;
    if (_item.FinalLocation) {
        // CreateLevels is not run for the final location, so chips left from an earlier location
        // are hidden here.
        for (LevelView* chip : LiveChips()) chip->GetNode().SetActive(false);
    } else {
        CreateLevels(points, _item.WillUnlock);
    }
    SetBackGround(_item.LocationName);
    // Over the chips.
    _lockedObject->SetAsLastSibling();
    // Moved last, so the sign ends up above the lock as well.
    _finalSign->SetAsLastSibling();
}

// Keeps pool order but skips destroyed chips, so an index into this result can differ from the
// index into the pool.
std::vector<LevelView*> LocationsScrollCell::LiveChips() {
    std::vector<LevelView*> chips;
    for (auto& chip : _levelsPool)
        if (LevelView* live = chip.Get()) chips.push_back(live);
    return chips;
}

void LocationsScrollCell::CreateLevels(const std::vector<Render::Vector2>& points, bool willUnlock) {
    std::vector<LevelView*> found;
    CollectChips(GetNode(), found);
    // The pool is rebuilt from the tree each time, which picks up chips authored in the layout and
    // drops references to destroyed ones.
    _levelsPool.assign(found.begin(), found.end());
    // Chips hidden by a shorter path or the final location become usable again; the surplus is
    // hidden further down.
    for (LevelView* chip : found) chip->GetNode().SetActive(true);

    const float width = CellRect().Size().x;
    // Only x is stretched. At 768 wide the factor is 1; at 1536 it is 2 to the power 2.5, about
    // 5.66.
    const float scale = std::pow(width / AuthoredWidth, 2.5f);
    const float depth = GetNode().LocalPosition().z;
    for (std::size_t k = 0; k < points.size(); ++k) {
        // The pool grows one chip at a time, only when a point has none. Without a loader, or when
        // the prefab yields no chip, the remaining points stay empty.
        if (k >= _levelsPool.size()) {
            if (_loader == nullptr) break;
            UI::LayoutResult made = _loader->Instantiate(_levelViewPrefab, GetNode());
            LevelView* chip = made ? made.Root()->GetComponent<LevelView>() : nullptr;
            if (chip == nullptr) {
                Engine::Log::Error("Cell {0} cannot make a chip from {1}", GetNode().Path(), _levelViewPrefab);
                break;
            }
            _levelsPool.emplace_back(chip);
        }
        LevelView* chip = _levelsPool[k].Get();
        if (chip == nullptr) continue;
        chip->GetNode().SetLocalPosition({points[k].x * scale, points[k].y, depth});
    }
    for (std::size_t k = points.size(); k < _levelsPool.size(); ++k)
        if (LevelView* chip = _levelsPool[k].Get()) chip->GetNode().SetActive(false);

    // A level needs a record, a point and a pooled chip. With 15 levels, 12 points and 20 chips,
    // 12 chips are set up and the shortfall in points is logged.
    const std::size_t chips = std::min(_item.Levels.size(), std::min(points.size(), _levelsPool.size()));
    if (points.size() < _item.Levels.size())
        Engine::Log::Error("Location {0} has {1} levels but its path only {2} points", _item.LocationName,
                           _item.Levels.size(), points.size());
    for (std::size_t j = 0; j < chips; ++j) {
        LevelView* chip = _levelsPool[j].Get();
        if (chip == nullptr) continue;
        const LevelViewData& record = _item.Levels[j];
        ListenToClicks(*chip);
        // The flag is true for levels already passed: with the player on 16, level 15 gets true
        // and 16 gets false.
        chip->Initialize(record, record.Level < _playerLevel, _audioPlayer);
    }
    if (willUnlock)
        for (LevelView* chip : LiveChips()) chip->PrepareSpawn();
}

// Keeps one click connection per chip, so a reused chip does not also fire the click of a location
// it showed before. Entries of destroyed chips are dropped first.
void LocationsScrollCell::ListenToClicks(LevelView& chip) {
    std::erase_if(_chipClicks, [](const ChipClick& entry) { return entry.chip.Get() == nullptr; });
    Engine::Connection click = chip.PlayButtonClicked.Add(_item.OnPlayButtonClick);
    for (ChipClick& entry : _chipClicks) {
        if (entry.chip.Get() != &chip) continue;
        entry.click = std::move(click);  // the chip's earlier location's click ends
        return;
    }
    _chipClicks.push_back({Engine::Ref<LevelView>(&chip), std::move(click)});
}

void LocationsScrollCell::SetBackGround(const std::string& name) {
    const auto& names = _backgroundsAtlas.sprites;
    // A missing name is only logged; it is still passed to the image.
    if (std::find(names.begin(), names.end(), name) == names.end())
        Engine::Log::Warning("No background {0} in {1}", name, _backgroundsAtlas.name);
    _background->SetSprite(name);
}

// Answers from the record, whereas GetLevelView searches the chips and can return null for a level
// the record holds.
bool LocationsScrollCell::ContainLevel(int level) const {
    if (!_hasItem) return false;
    return std::any_of(_item.Levels.begin(), _item.Levels.end(),
                       [level](const LevelViewData& data) { return data.Level == level; });
}

LevelView* LocationsScrollCell::GetLevelView(int level) {
    for (LevelView* chip : LiveChips())
        if (chip->Level() == level) return chip;
    return nullptr;
}

Engine::Node* LocationsScrollCell::GetPlayerAvatar(int level) {
    LevelView* chip = GetLevelView(level);
    return chip != nullptr ? &chip->PlayerIcon() : nullptr;
}

void LocationsScrollCell::UpdatePlayerAvatar(const std::string& avatar, int level) {
    // The marker does not show the avatar's picture: the chip is only looked up.
    (void)avatar;
    (void)GetLevelView(level);
}

Engine::Routine LocationsScrollCell::Complete() {
    _item.WillComplete = false;
    std::vector<LevelView*> chips = LiveChips();
    if (chips.empty()) co_return;
    Engine::Ref<LevelView> last(chips.back());
    // The routine is held in a local, so it lives until the wait on it ends.
    Engine::Routine completion = last->Complete();
    co_await completion;
}

void LocationsScrollCell::Unlock(std::function<void()> onComplete) {
    StartRoutine(UnlockAnimation(std::move(onComplete)));
}

Engine::Routine LocationsScrollCell::UnlockAnimation(std::function<void()> onComplete) {
    co_await Engine::WaitSeconds{AnimationDelay};
    std::vector<LevelView*> chips = LiveChips();
    // Start delays are staggered by index: 0, 0.15, 0.30 seconds and so on.
    for (std::size_t i = 0; i < chips.size(); ++i) chips[i]->Spawn(static_cast<double>(i) * SpawnInterval);
    _item.IsLocked = false;
    _item.WillUnlock = false;
    _item.HasIsland = false;
    _lockedObject->SetActive(false);
    _lockedCanvas->SetAlpha(1);
    // Waits one interval per chip before reporting: for 15 chips the last starts after 2.1 seconds
    // and the callback comes at 2.25.
    co_await Engine::WaitSeconds{static_cast<double>(chips.size()) * SpawnInterval};
    if (onComplete) onComplete();
}

void LocationsScrollCell::Finish(std::function<void()> onComplete) {
    StartRoutine(FinishAnimation(std::move(onComplete)));
}

// Plays nothing itself; it delays the callback by the short start delay.
Engine::Routine LocationsScrollCell::FinishAnimation(std::function<void()> onComplete) {
    co_await Engine::WaitSeconds{AnimationDelay};
    if (onComplete) onComplete();
}

}  // namespace Tidewell::Meta
