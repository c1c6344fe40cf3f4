#pragma once
// Scales the scene's background pieces to the screen's shape when its node is created: the scale authored
// for the 19:9, 16:9 and 4:3 shapes, blended linearly between them by the screen's aspect (the whole screen
// is the safe area on this platform); wider than 19:9 takes the 19:9 scale, narrower than 4:3 the 4:3 one.
// Every item gets the local scale (s, s, 0).
// Settings (layout data): _scale19x9, _scale16x9, _scale4x3, _scalingItems (node paths).
#include <vector>
#include "platform/json/Fields.h"

#include "core/Views/View.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell {

class BackGroundItemsScale : public View {
public:
    static constexpr float Ratio19x9 = 19.0f / 9.0f;
    static constexpr float Ratio16x9 = 16.0f / 9.0f;
    static constexpr float Ratio4x3 = 4.0f / 3.0f;

    static float ScaleFor(float aspect, float scale19x9, float scale16x9, float scale4x3);

    JSON_FIELDS(_scale19x9, _scale16x9, _scale4x3, _scalingItems)

protected:
    void Awake() override;

private:
    float _scale19x9 = 1;
    float _scale16x9 = 1;
    float _scale4x3 = 1;
    std::vector<UI::ComponentRef<Engine::Node>> _scalingItems;
};

}  // namespace Tidewell
