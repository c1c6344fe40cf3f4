#pragma once
// Signals of the profile that the lobby and game scenes declare in their own containers.
#include "core/Player/BattleMagicBook.h"
#include "core/Player/UpdateUserProfileOptions.h"
#include "platform/inject/Signal.h"

namespace Tidewell {

// Lobby: a book was dropped on a slot.
class SetNewActiveBookSignal : public Inject::Signal<BattleMagicBook*> {};
// Lobby: the profile editing window saved.
class UpdateUserProfileSignal : public Inject::Signal<UpdateUserProfileOptions> {};
// Lobby and game: buy lives, in fifths of a full set.
class BuyLivesSignal : public Inject::Signal<int> {};

}  // namespace Tidewell
