#pragma once
// The lobby's container, made anew on every load of the lobby: the scene kernel, the lobby's own signals,
// the map model, and every signal of the lobby bound to its commands, those of one signal in their order.
// Commands of subsystems still to come (live events, offers, the daily, welcome-back and moves-chest
// bonuses, boosters, the level editor) are not bound yet; their signals are declared so that every part of
// the lobby can take them.
#include "core/Settings/MetaGameSettings.h"
#include "platform/inject/Container.h"
#include "platform/json/Result.h"

namespace Tidewell::Meta {

struct LobbyInstaller {
    static constexpr const char* MetaGameResource = "Config/MetaGame";

    static void Install(Inject::Container& container);

    // The map needs at least one location, the first with levels: its level count divides the map's size.
    [[nodiscard]] static Json::Result CheckSettings(const MetaGameSettings& settings);
};

}  // namespace Tidewell::Meta
