/*
 * Turns a step's data and an ending condition into something a coroutine can wait on, and deals
 * with steps that cannot be finished. Begin, ShowStep and End are meant to be called in that order
 * by a script's Execute. Endings are passed as factories, so the subscription is made inside
 * ShowStep. Failure does not return to the script: Abandon marks the view and then waits forever,
 * so the later steps and End do not run.
 */
#include "tutorials/Lobby/LobbyTutorialScript.h"

#include <utility>

#include "core/RoutineRunner/WaitForEvent.h"
#include "core/RoutineRunner/WaitForSignal.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace Tidewell::Tutorials {

namespace {

// The tags a step shows something at.
std::vector<std::string> TagsOf(const TutorialOptions& options, const std::vector<const ElementPointerData*>& further) {
    // A tag may be listed twice, as when one element is both lifted and pointed at; that only
    // costs a second lookup.
    std::vector<std::string> tags;
    if (options.PulledElements)
        for (const PulledElementData& entry : *options.PulledElements) tags.push_back(entry.Element);
    if (options.ElementPointer) tags.push_back(options.ElementPointer->Element);
    for (const ElementPointerData* data : further) tags.push_back(data->Element);
    return tags;
}

// An empty list counts as present, so a step of text alone does not wait.
bool AllPresent(const std::vector<std::string>& tags) {
    for (const std::string& tag : tags)
        if (LobbyTutorialScript::Find(tag) == nullptr) return false;
    return true;
}

}  // namespace

LobbyTutorialScript::LobbyTutorialScript(std::string name, Report report,
                                         std::shared_ptr<Tidewell::ViewState> viewState)
    : _viewState(std::move(viewState)), _name(std::move(name)), _report(report) {}

LobbyTutorialScript::StepEnd LobbyTutorialScript::Confirm() {
    return [](TutorialView& view) { return std::make_unique<RoutineRunner::WaitForEvent>(view.ConfirmButtonClicked); };
}

LobbyTutorialScript::StepEnd LobbyTutorialScript::Backdrop() {
    return [](TutorialView& view) { return std::make_unique<RoutineRunner::WaitForEvent>(view.BackdropClicked); };
}

LobbyTutorialScript::StepEnd LobbyTutorialScript::Signal(Inject::SignalBase& signal) {
    // The signal is captured by reference, so the caller must keep it alive until the step has
    // ended.
    return [&signal](TutorialView&) { return std::make_unique<RoutineRunner::WaitForSignal>(signal); };
}

LobbyTutorialScript::StepEnd LobbyTutorialScript::Click(UI::Button& button) {
    // The button may be destroyed between this call and the moment the step shows, hence the Ref.
    // In that case no listener is added and the click can never come; a step that lists the button
    // as interactive then leaves through Abandon.
    return [ref = Engine::Ref<UI::Button>(&button)](TutorialView&) -> std::unique_ptr<Engine::IWait> {
        return std::make_unique<RoutineRunner::WaitForEvent>([ref](std::function<void()> handler) {
            UI::Button* target = ref.Get();
            return target != nullptr ? target->OnClick().AddListener(std::move(handler)) : Engine::Connection{};
        });
    };
}

Engine::Node* LobbyTutorialScript::Find(const std::string& tag) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr || tag.empty()) return nullptr;
    return runtime->Scenes().FindWithTag(tag);
}

UI::Button* LobbyTutorialScript::FindButton(const std::string& tag, bool inChildren) {
    Engine::Node* node = Find(tag);
    if (node == nullptr) return nullptr;
    return inChildren ? node->GetComponentInChildren<UI::Button>(true) : node->GetComponent<UI::Button>();
}

TutorialOptions LobbyTutorialScript::Step(Render::Vector2 at, std::string speech, std::string confirm) {
    TutorialOptions options;
    options.Blackout = true;
    options.WithPause = false;
    options.Narrator = NarratorData{std::move(speech), at, std::move(confirm), ""};
    return options;
}

Engine::Routine LobbyTutorialScript::Begin(TutorialView& view) {
    view.LockUI();
    // The lock is already in place, so it also covers the time the animations take. A null view
    // state skips the wait.
    if (_viewState && _viewState->AnimatedNow()) {
        Engine::WaitWhile animated{[state = _viewState] { return state->AnimatedNow(); }};
        co_await animated;
    }
    SendReport(view, 0, "tutor_start");
}

// The options, the ending and the pointer list are taken by value so that they live in the
// coroutine frame across the waits. The list still holds raw pointers, so the records behind them
// must outlive the step.
Engine::Routine LobbyTutorialScript::ShowStep(TutorialView& view, int number, TutorialOptions options, StepEnd end,
                                              std::vector<const ElementPointerData*> furtherPointers) {
    const std::vector<std::string> tags = TagsOf(options, furtherPointers);
    if (!AllPresent(tags)) {
        // Real time keeps the limit independent of any scaling of game time. If a tag is absent at
        // 10.0 s, the wait ends at 11.0 s at the latest.
        const double until = Engine::Time::RealtimeSinceStartup() + TargetsWaitSeconds;
        Engine::WaitUntil present{
            [&tags, until] { return AllPresent(tags) || Engine::Time::RealtimeSinceStartup() >= until; }};
        co_await present;
    }
    // Tested after the wait, because the guard's condition may have changed during it.
    if (_guard && !_guard()) {
        Engine::Routine abandon = Abandon(view, _guardName);
        co_await abandon;
    }

    // The elements the player acts on: the step cannot end without them.
    std::vector<std::pair<std::string, Engine::Ref<Engine::Node>>> targets;
    // An interactive element still absent after the wait is stored as a null reference, so gone()
    // is true at its first check and the tutorial is abandoned. A non-interactive one may be
    // missing without that effect.
    if (options.PulledElements)
        for (const PulledElementData& entry : *options.PulledElements)
            if (entry.Interactive) targets.emplace_back(entry.Element, Engine::Ref<Engine::Node>(Find(entry.Element)));

    view.ShowTutorial(options);
    for (const ElementPointerData* data : furtherPointers) view.AddPointer(*data);
    std::unique_ptr<Engine::IWait> ending = end(view);

    std::string lost;
    const auto gone = [&] {
        for (const auto& [tag, node] : targets) {
            const Engine::Node* element = node.Get();
            if (element == nullptr || !element->ActiveInHierarchy()) {
                lost = tag;
                return true;
            }
        }
        if (_guard && !_guard()) {
            lost = _guardName;
            return true;
        }
        return false;
    };
    // The ending is tested first, so a click that both finishes the step and hides its button
    // counts as finished.
    Engine::WaitUntil ended{[&] { return !ending->KeepWaiting() || gone(); }};
    co_await ended;
    // If the ending is still waiting here, gone() stopped the wait and has put the tag or the
    // guard's name in lost.
    if (ending->KeepWaiting()) {
        Engine::Routine abandon = Abandon(view, lost);
        co_await abandon;
    }

    SendReport(view, number, "step_" + std::to_string(number));
    view.HideTutorial();
    for (const ElementPointerData* data : furtherPointers) view.RemovePointer(*data);
}

Engine::Routine LobbyTutorialScript::Abandon(TutorialView& view, const std::string& what) {
    view.MarkTargetMissing(what);
    // Never true, so the caller stays suspended and nothing after its co_await runs.
    Engine::WaitUntil never{[] { return false; }};
    co_await never;
}

void LobbyTutorialScript::SendReport(TutorialView& view, int number, const std::string& stepName) const {
    EventLogger::AppsFlyerEventLogger* logger = view.AppsFlyerEventLogger();
    if (logger == nullptr) return;
    // Main reports carry no tutorial name, only the number and step name. Soft adds _name, so the
    // third step of the lives tutorial sends "HealthTutorial", 3 and "step_3".
    switch (_report) {
        case Report::Main:
            logger->LogMainTutorial(number, stepName);
            break;
        case Report::Soft:
            logger->LogSoftTutorial(_name, number, stepName);
            break;
        case Report::None:
            break;
    }
}

}  // namespace Tidewell::Tutorials
