#pragma once
// What the lobby's tutorials share. A run: the interface locked, a wait while the scene's animations run,
// the start report, then each step in turn (its elements looked for, shown, its end awaited, reported
// "step_<k>" and hidden), and the release at the end; the runner records the name and saves the profile.
// A step's elements may belong to a window pushed by the step before, which lays its content out over the
// next frames: a step waits for them a little while before it shows without them.
// A step whose clickable element goes (destroyed or hidden) before the step's end, or whose guard fails
// (the window the tutorial works in has closed), abandons the tutorial: the runner ends the run, releases
// the interface and records nothing, so it plays again on a later visit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Tutorials/TutorialOptions.h"
#include "core/Views/ViewState.h"
#include "platform/engine/IWait.h"
#include "platform/engine/Node.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Signal.h"
#include "platform/ui/Button.h"
#include "tutorials/Overlay/ITutorialController.h"
#include "tutorials/Overlay/TutorialView.h"

namespace Tidewell::Tutorials {

class LobbyTutorialScript : public ITutorialController<TutorialView> {
public:
    // Which attribution report the steps send.
    enum class Report { Main, Soft, None };
    // What ends a step; made right after the step shows, so only what happens from then on counts.
    using StepEnd = std::function<std::unique_ptr<Engine::IWait>(TutorialView&)>;

    static constexpr double TargetsWaitSeconds = 1.0;

    static StepEnd Confirm();
    static StepEnd Backdrop();
    // The next firing, whatever its arguments.
    static StepEnd Signal(Inject::SignalBase& signal);
    static StepEnd Click(UI::Button& button);

    // The active object with the tag, or null.
    static Engine::Node* Find(const std::string& tag);
    // The button on the tagged object, or in its children (inactive ones too) when asked.
    static UI::Button* FindButton(const std::string& tag, bool inChildren = false);

    // A step's narrator and the lifted elements, as the step tables give them.
    static TutorialOptions Step(Render::Vector2 at, std::string speech, std::string confirm = {});

    std::string_view TutorialName() const override { return _name; }

protected:
    LobbyTutorialScript(std::string name, Report report, std::shared_ptr<Tidewell::ViewState> viewState);

    // Lock, wait while the scene animates, start report.
    Engine::Routine Begin(TutorialView& view);
    // Step `number`: shown, with further hands at the given records (kept by the script), ended, reported,
    // hidden and the further hands removed.
    Engine::Routine ShowStep(TutorialView& view, int number, TutorialOptions options, StepEnd end,
                             std::vector<const ElementPointerData*> furtherPointers = {});
    void End(TutorialView& view) { view.ReleaseUI(); }

    // Checked before each step and while it waits; false abandons the tutorial under `_guardName`.
    std::function<bool()> _guard;
    std::string _guardName;
    std::shared_ptr<Tidewell::ViewState> _viewState;

private:
    void SendReport(TutorialView& view, int number, const std::string& stepName) const;
    // Marks the view and waits for the runner to end the run.
    Engine::Routine Abandon(TutorialView& view, const std::string& what);

    std::string _name;
    Report _report;
};

}  // namespace Tidewell::Tutorials
