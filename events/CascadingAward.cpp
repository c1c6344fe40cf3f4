/*
 * Keeps an award's name and kind in step: reading parses the name lazily, setting writes both.
 */
#include "events/CascadingAward.h"

#include "events/CascadingAwardsHelper.h"

namespace Tidewell::Events {

CascadingAwardType CascadingAward::Type() const {
    // None doubles as the "not parsed yet" mark, so an unknown name is parsed again on each read.
    if (_type == CascadingAwardType::None) _type = CascadingAwardsHelper::ParseType(TypeString);
    return _type;
}

void CascadingAward::SetType(CascadingAwardType type) {
    _type = type;
    TypeString = CascadingAwardsHelper::TypeName(type);
}

}  // namespace Tidewell::Events
