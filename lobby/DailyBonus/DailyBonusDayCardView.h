#pragma once
// One day's card of the daily-bonus window: "Day {0}", the day's reward icon, and the look of a past day,
// today or a day to come. Today's card, when the player collects, shakes, shows its arrow and sends it to
// the points bar (OnStartArrowFly, flown by the mediator); CollectBonus then sends its rewards flying.
// Settings (layout data): _canvas (the card's own canvas), _booster, _arrow (hidden at rest), _dayText,
// _backGround, _backGroundPlate and their tints _backGroundPast, _backGroundToday, _backGroundPlatePast,
// _backGroundPlateToday; _shine (hidden at rest) and _uiParticle, both optional.
#include <functional>
#include <vector>

#include "core/Settings/DailyBonus.h"
#include "core/Views/View.h"
#include "core/Widgets/Particles/ParticleSystem.h"
#include "lobby/DailyBonus/DailyBonusBoosterView.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/json/Fields.h"
#include "platform/render/Color.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Image.h"
#include "platform/ui/JsonCodecs.h"
#include "platform/ui/Label.h"

namespace Tidewell::Meta {

class DailyBonusDayCardView : public View {
public:
    // Sends the card's rewards to the lobby's panels.
    Engine::Event<> CollectBonus;
    // The arrow is ready to fly to `target`; `onComplete` runs when it lands.
    Engine::Event<Engine::Node*, std::function<void()>> OnStartArrowFly;

    // `day` counts from 1.
    virtual void Initialize(int day, const DailyBonus::Reward& reward, bool isToday, bool isPast);
    void StartArrowFlyAnimation(Engine::Node* target, std::function<void()> onComplete);

    // The filled reward views, in slot order.
    const std::vector<DailyBonusBoosterView*>& GetBoostersViews() const { return _rewardViews; }
    Engine::Node& GetFlyingArrow() const { return *_arrow; }
    UI::Label& DayText() const { return *_dayText; }

    JSON_FIELDS(_canvas, _booster, _arrow, _dayText, _backGround, _backGroundPlate, _backGroundPast, _backGroundToday,
                _backGroundPlatePast, _backGroundPlateToday, _shine, _uiParticle)

protected:
    void SetDayText(int day);
    void ShowToday();
    void ShowPastImages();

    UI::LayoutMember<DailyBonusBoosterView> _booster;
    UI::LayoutMember<UI::Label> _dayText;
    std::vector<DailyBonusBoosterView*> _rewardViews;

private:
    Engine::Routine StartArrowFlyAnimationRoutine(Engine::Ref<Engine::Node> target, std::function<void()> onComplete);

    UI::LayoutMember<UI::Canvas> _canvas;
    UI::LayoutMember<Engine::Node> _arrow;
    UI::LayoutMember<UI::Image> _backGround;
    UI::LayoutMember<UI::Image> _backGroundPlate;
    // The pictures' tints, as the other windows draw their plates.
    Render::Color _backGroundPast = Render::Color::White();
    Render::Color _backGroundToday = Render::Color::White();
    Render::Color _backGroundPlatePast = Render::Color::White();
    Render::Color _backGroundPlateToday = Render::Color::White();
    UI::ComponentRef<Engine::Node> _shine;
    UI::ComponentRef<ParticleSystem> _uiParticle;
};

}  // namespace Tidewell::Meta
