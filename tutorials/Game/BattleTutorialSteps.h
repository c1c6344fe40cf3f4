#pragma once
// What the battle's two scripted tutorials share: their narrator step over the dim, the buttons they look
// up by tag, the wait on a button's click, the pause they hold and their attribution reports.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Player/Player.h"
#include "core/Tutorials/TutorialOptions.h"
#include "core/Windows/WindowSignals.h"
#include "platform/engine/Connection.h"
#include "platform/engine/IWait.h"
#include "platform/engine/Node.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials::BattleTutorialSteps {

inline constexpr const char* ContinueText = "Continue";

// A step with the dim and the narrator's bubble at the screen's left edge, 70% up; without a confirm
// text the bubble has no button.
TutorialOptions NarratorStep(std::string speech, std::string confirmText = {});

// The active scene object with the tag, or null.
Engine::Node* FindTagged(const TutorialView& view, std::string_view tag);

// The entry that lifts the tagged element (taking clicks), when the scene has it; a missing one is logged
// and the step goes on without it.
std::optional<PulledElementData> Lifted(const TutorialView& view, std::string_view tutorial, std::string_view tag);

// The attribution report of one step, when the overlay has a logger.
void LogStep(const TutorialView& view, std::string_view tutorial, int step, const std::string& stepName);

// Adds the name once.
void MarkCompleted(Player& player, std::string_view tutorial);

// Ends on the button's next click, or when the button is gone (logged), so a step never waits for a
// click that cannot come.
class ButtonClickWait final : public Engine::IWait {
public:
    ButtonClickWait(UI::Button& button, std::string_view tutorial);
    ButtonClickWait(const ButtonClickWait&) = delete;
    ButtonClickWait& operator=(const ButtonClickWait&) = delete;

    bool KeepWaiting() override;
    bool Clicked() const { return _clicked; }

private:
    Engine::Ref<UI::Button> _button;
    std::string _tutorial;
    bool _clicked = false;
    Engine::Connection _click;
};

// The game paused for a script's run. Resumed by Release, or when the hold goes with a run that was
// stopped or unwound before its end, so no tutorial that is gone leaves the game frozen.
class PauseHold {
public:
    explicit PauseHold(std::shared_ptr<SetPauseStateSignal> setPauseStateSignal)
        : _setPauseStateSignal(std::move(setPauseStateSignal)) {}
    PauseHold(const PauseHold&) = delete;
    PauseHold& operator=(const PauseHold&) = delete;
    ~PauseHold() { Release(); }

    void Hold();
    void Release();

private:
    std::shared_ptr<SetPauseStateSignal> _setPauseStateSignal;
    bool _held = false;
};

}  // namespace Tidewell::Tutorials::BattleTutorialSteps
