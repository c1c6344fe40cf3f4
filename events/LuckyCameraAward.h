#pragma once
// One award of a lucky-camera stage: extra moves or boosters, its kind by name.
#include "events/LuckyCameraAwardType.h"
#include "platform/json/Fields.h"

#include <string>

namespace Tidewell::Events {

struct LuckyCameraAward {
    int AwardCount = 0;
    std::string TypeString;

    // The kind named by TypeString (exactly), kept after the first read; a text that names none is None.
    LuckyCameraAwardType Type() const {
        if (_type == LuckyCameraAwardType::None)
            _type = Json::EnumFromName<LuckyCameraAwardType>(TypeString).value_or(LuckyCameraAwardType::None);
        return _type;
    }
    void SetType(LuckyCameraAwardType type) {
        _type = type;
        TypeString = std::string(Json::NameOf(type));
    }

    JSON_FIELDS(AwardCount, TypeString)

private:
    mutable LuckyCameraAwardType _type = LuckyCameraAwardType::None;
};

}  // namespace Tidewell::Events
