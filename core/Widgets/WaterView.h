#pragma once
// The animated water flares: where the scene's model has its decorative animations on, from the first
// frame two flare images pulse (alpha 1 <-> 0.5 and 0.4 <-> 0.82, 4 s each way, linear) for ever, and the
// flares' rect drifts 213 units down over 16 s, starting again from the top each time. It starts once.
// The model is the lobby's map model; a scene without one shows still water.
// Settings (layout data): _flaresObject (a rect), _flares1, _flares2 (images).
#include <memory>
#include "platform/json/Fields.h"

#include "core/Meta/MetaGame.h"
#include "core/Views/View.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tidewell {

class WaterView : public View, public Inject::Injectable<WaterView> {
public:
    static constexpr float FlaresDrift = 213;

    INJECT_METHOD(Inject::Optional<Meta::MetaGame> metaGame) { _metaGame = std::move(metaGame); }

    bool FlaresStarted() const { return _flaresStarted; }

    JSON_FIELDS(_flaresObject, _flares1, _flares2)

protected:
    void Start() override;

private:
    bool HasAnimations() const;
    static void Pulse(UI::Image& image, float from, float to);

    std::shared_ptr<Meta::MetaGame> _metaGame;
    UI::ComponentRef<UI::RectTransform> _flaresObject;
    UI::ComponentRef<UI::Image> _flares1;
    UI::ComponentRef<UI::Image> _flares2;
    bool _flaresStarted = false;
};

}  // namespace Tidewell
