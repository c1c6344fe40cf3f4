/*
 * Looks up a booster's fixed record of texts and serves its fields: name, header and slogan pass
 * through localization at each call, while the icon name is returned untranslated. The text
 * getters share one lookup, so an unknown booster fails the same way in each of them. The unlock
 * test stands apart and needs only the list and a level.
 */
#include "board/BoosterHelpers.h"

#include <algorithm>
#include <stdexcept>

#include "core/Localization/T.h"

namespace Tidewell::Game {

namespace {

struct BoosterTexts {
    const char* name;
    const char* header;
    const char* slogan;
    const char* icon;
};

const BoosterTexts& TextsOf(BoosterType boosterType) {
    static const BoosterTexts police{"Police", "Patrol Boat", "Removes a row\n of boats and other objects!", "police"};
    static const BoosterTexts bomb{"Bomb", "Tug Boat", "Tug Boat removes boats\n and other objects next to it!",
                                   "bomb"};
    static const BoosterTexts joker{"Joker", "Rainbow Boat", "Changes its color\n to the color of any boat!", "joker"};
    // No default case: an unlisted value drops out of the switch to the throw below.
    switch (boosterType) {
        case BoosterType::Police:
            return police;
        case BoosterType::Bomb:
            return bomb;
        case BoosterType::Joker:
            return joker;
    }
    throw std::invalid_argument("Unknown booster type");
}

}  // namespace

std::string BoosterHelpers::GetBoosterNameByBoosterType(BoosterType boosterType) {
    return Localization::T::GetString(TextsOf(boosterType).name);
}

std::string BoosterHelpers::GetBoosterHeaderTextByBoosterType(BoosterType boosterType) {
    return Localization::T::GetString(TextsOf(boosterType).header);
}

std::string BoosterHelpers::GetBoosterSloganTextByBoosterType(BoosterType boosterType) {
    return Localization::T::GetString(TextsOf(boosterType).slogan);
}

std::string_view BoosterHelpers::GetBoosterIconNameByBoosterType(BoosterType boosterType) {
    return TextsOf(boosterType).icon;
}

bool BoosterHelpers::PlayerCanAccessBoosters(std::span<const BoosterAccessLevel> levels, int level) {
    // With no levels, min_element would return end(), which must not be dereferenced. For unlock
    // levels 12, 5 and 9 the lowest is 5, so level 5 passes and level 4 does not.
    if (levels.empty()) return false;
    const auto lowest =
        std::min_element(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Level < b.Level; });
    return level >= lowest->Level;
}

}  // namespace Tidewell::Game
