#pragma once
// The definition of a named animation event, declared once per skeleton data set. Every firing of the
// event points at the same definition, so listeners may compare definitions by identity (or by name).
// Its payload values are the defaults that a firing inherits unless its key gives its own.
#include <string>

namespace Skeleton {

struct EventData {
    std::string Name;
    int Int = 0;
    float Float = 0;
    std::string String;
};

}  // namespace Skeleton
