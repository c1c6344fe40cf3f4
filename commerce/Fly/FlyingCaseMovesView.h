#pragma once
// The moves-chest icon of the level windows flying into its panel: one curved 1 s path to the target's
// own point at the offset, growing to 1.5 and settling at 0.7 on the way; it lands when the path ends.
#include "commerce/Fly/BaseFlyBonusView.h"
#include "commerce/Fly/FlyViewFactory.h"
#include "platform/engine/Vector3.h"

namespace UI {
class RectTransform;
}

namespace Tidewell::Purchasing {

class FlyingCaseMovesView : public BaseFlyBonusView {
public:
    using Factory = FlyViewFactory<FlyingCaseMovesView>;

    void Initialize(Engine::Vector3 startPosition) { _startPosition = startPosition; }

protected:
    void Awake() override;
    void Animate() override;

private:
    Engine::Vector3 _startPosition;
    UI::RectTransform* _rectTransform = nullptr;
};

}  // namespace Tidewell::Purchasing
