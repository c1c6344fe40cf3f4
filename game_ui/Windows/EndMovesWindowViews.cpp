/*
 * Fills the small views inside the out-of-moves window. The three progress warnings each choose a
 * message, an icon name and a count, then go through one Show, and icons are checked against the
 * view's atlas before they are set.
 */
#include "game_ui/Windows/EndMovesWindowViews.h"

#include <algorithm>

#include "board/BoosterHelpers.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EndMovesWindowBoosterView> boosterRegistration;
const UI::ComponentRegistration<EndMovesWindowProgressView> progressRegistration;
const UI::ComponentRegistration<EndMovesWindowBonusElementView> bonusRegistration;

using Localization::T;

void SetAtlasSprite(UI::Image& image, const SpriteAtlas& atlas, const std::string& name) {
    // A name the atlas does not list is logged and the image keeps the sprite it had.
    if (std::find(atlas.sprites.begin(), atlas.sprites.end(), name) == atlas.sprites.end()) {
        Engine::Log::Error("The atlas {0} has no sprite {1}", atlas.name, name);
        return;
    }
    image.SetSprite(name);
}
}  // namespace

void EndMovesWindowBoosterView::Initialize(BoosterType type) {
    SetAtlasSprite(*_boosterIcon, _boosterAtlas, std::string(BoosterHelpers::GetBoosterIconNameByBoosterType(type)));
}

// With Stars2Score 200 and Stars3Score 300, a score of 199 gives 1, 200 gives 2 and 300 gives 3. A
// score of 0 also gives 1, so the caller has to test Stars1Score first, as the window's mediator
// does.
int EndMovesWindowProgressView::StarsCount(const Game& game) {
    if (game.Score >= game.LevelSettings.Stars3Score) return 3;
    if (game.Score < game.LevelSettings.Stars2Score) return 1;
    return 2;
}

void EndMovesWindowProgressView::Show(const std::string& message, const std::string& icon, const std::string& count) {
    _messageLabel->SetText(message);
    SetAtlasSprite(*_progressIcon, _progressAtlas, icon);
    _progressCount->SetText(count);
}

void EndMovesWindowProgressView::ShowStarsProgress() {
    // One star is named in words and shown without a number; without a game it is treated as one.
    const int stars = _game ? StarsCount(*_game) : 1;
    const std::string what = T::GetString(stars < 2 ? "a star" : "stars");
    Show(T::GetString("You will lose <color=red>{0}!</color>", what), "big_star_icon",
         stars < 2 ? std::string() : std::to_string(stars));
}

void EndMovesWindowProgressView::ShowScoreProgress() {
    Show(T::GetString("You will lose <color=#ff4f58>points!</color>"), "task_red",
         std::to_string(_game ? _game->Score : 0));
}

void EndMovesWindowProgressView::ShowAwardProgress(int count, int resource) {
    switch (resource) {
        case 2:
            Show(T::GetString("You will lose <color=#ff4f58>boats!</color>"), "task_red", std::to_string(count));
            return;
        case 3:
            Show(T::GetString("You will lose <color=#ffcc58>boats!</color>"), "task_yellow", std::to_string(count));
            return;
        default:
            Show(T::GetString("You will lose <color=#4591d7>Gulls!</color>"), "seagull", std::to_string(count));
            return;
    }
}

void EndMovesWindowBonusElementView::Initialize(BonusElementType type, int amount) {
    (void)type;
    // This label is a ComponentRef that may be empty, so it is tested first, unlike the layout
    // members above.
    if (_amountLabel) _amountLabel->SetText(std::to_string(amount));
}

}  // namespace Tidewell::Game
