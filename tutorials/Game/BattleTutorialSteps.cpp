/*
 * Supplies the pieces that the battle scripts string together while they run on a TutorialView.
 * The free functions keep no state and work on the view or player handed to them. ButtonClickWait
 * and PauseHold each guard one flag, so a click is counted once and a pause is matched by one
 * resume.
 */
#include "tutorials/Game/BattleTutorialSteps.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace Tidewell::Tutorials::BattleTutorialSteps {

TutorialOptions NarratorStep(std::string speech, std::string confirmText) {
    TutorialOptions step;
    step.WithPause = true;
    step.Blackout = true;
    step.Narrator = NarratorData{std::move(speech), {0.0f, 0.7f}, std::move(confirmText), {}};
    return step;
}

Engine::Node* FindTagged(const TutorialView& view, std::string_view tag) {
    return view.GetNode().GetScene().GetRuntime().Scenes().FindWithTag(tag);
}

std::optional<PulledElementData> Lifted(const TutorialView& view, std::string_view tutorial, std::string_view tag) {
    // The node is looked up just to learn that it exists; the entry carries the tag, so no pointer
    // into the scene is kept.
    if (FindTagged(view, tag) != nullptr) return PulledElementData{std::string(tag), true};
    Engine::Log::Warning("Tutorial {0}: no element tagged {1} to show", tutorial, tag);
    return std::nullopt;
}

void LogStep(const TutorialView& view, std::string_view tutorial, int step, const std::string& stepName) {
    if (auto* logger = view.AppsFlyerEventLogger()) logger->LogSoftTutorial(std::string(tutorial), step, stepName);
}

void MarkCompleted(Player& player, std::string_view tutorial) {
    auto& completed = player.CompletedTutorials;
    if (std::find(completed.begin(), completed.end(), tutorial) == completed.end()) completed.emplace_back(tutorial);
}

ButtonClickWait::ButtonClickWait(UI::Button& button, std::string_view tutorial) : _button(button), _tutorial(tutorial) {
    _click = button.OnClick().AddListener([this] {
        _clicked = true;
        _click.Disconnect();
    });
}

bool ButtonClickWait::KeepWaiting() {
    // Tested before the reference, so a button that is destroyed by its own click still counts as
    // pressed and logs no warning.
    if (Clicked()) return false;
    if (_button) return true;
    Engine::Log::Warning("Tutorial {0}: its button went away before it was pressed", _tutorial);
    return false;
}

void PauseHold::Hold() {
    if (_held) return;
    _held = true;
    _setPauseStateSignal->Fire(true);
}

void PauseHold::Release() {
    // Makes the destructor's call do nothing after an explicit Release, so the resume is not fired
    // twice.
    if (!_held) return;
    _held = false;
    _setPauseStateSignal->Fire(false);
}

}  // namespace Tidewell::Tutorials::BattleTutorialSteps
