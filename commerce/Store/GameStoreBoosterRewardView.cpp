/*
 * Registers the booster reward view as a UI component; its behaviour is inherited.
 */
#include "commerce/Store/GameStoreBoosterRewardView.h"

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Purchasing {

namespace {
const UI::ComponentRegistration<GameStoreBoosterRewardView> registration;
}  // namespace

}  // namespace Tidewell::Purchasing
