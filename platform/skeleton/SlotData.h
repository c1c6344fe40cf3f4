#pragma once
// A slot of a skeleton data set: a place on a bone where one attachment at a time is drawn. Slots draw
// in the order they are declared, later ones on top. The attachment is named; the skin in use says
// which sprite that name stands for (see Skin.h).
#include "platform/render/Color.h"

#include <string>

namespace Skeleton {

struct SlotData {
    std::string Name;
    int Index = 0;
    int Bone = 0;
    // The attachment shown in the setup pose; empty for none.
    std::string Attachment;
    Render::Color Color = Render::Color::White();
};

}  // namespace Skeleton
