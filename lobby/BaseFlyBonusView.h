#pragma once
// The flying reward picture of the reward windows. Only its name is known here: the bonus-collect signals
// carry the view that arrived, and the lobby's views define it.

namespace Tidewell {

class BaseFlyBonusView;

}  // namespace Tidewell
