#pragma once
// The base of the two hero views (the battle hero and the lobby avatar): the stats the hero acts with and
// the equipment's part of them, filled by the view that derives from it.
#include "core/Player/PlayerStats.h"
#include "platform/engine/Component.h"

namespace Tidewell {

class PlayerController : public Engine::Component {
protected:
    PlayerStats _playerStats;
    PlayerStats _equipStats;
};

}  // namespace Tidewell
