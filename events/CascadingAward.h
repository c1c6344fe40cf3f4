#pragma once
// One award of a cascading-award stage, its kind by name.
#include "events/CascadingAwardType.h"
#include "platform/json/Fields.h"

#include <string>
#include <utility>

namespace Tidewell::Events {

struct CascadingAward {
    CascadingAward() = default;
    CascadingAward(int awardCount, std::string typeString)
        : AwardCount(awardCount), TypeString(std::move(typeString)) {}

    int AwardCount = 0;
    std::string TypeString;

    // The kind parsed from TypeString on the first read that finds one, then kept.
    CascadingAwardType Type() const;
    // Sets the kind and its name.
    void SetType(CascadingAwardType type);

    JSON_FIELDS(AwardCount, TypeString)

private:
    mutable CascadingAwardType _type = CascadingAwardType::None;
};

}  // namespace Tidewell::Events
