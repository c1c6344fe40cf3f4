/*
 * Collects lobby tutorial candidates in one process-wide list sorted by Order, and walks that list
 * on each scene-appear signal. The list is shared by all mediator instances and filled through the
 * static Register, so a script registered after a walk is first considered at the next appearance.
 */
#include "tutorials/Overlay/LobbyTutorialViewMediator.h"

#include <algorithm>

#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Tutorials {

namespace {
const UI::ComponentRegistration<LobbyTutorialViewMediator> registration;

std::vector<LobbyTutorialCandidate>& LobbyCandidates() {
    // Built on the first call, so static registration objects in other source files can add to it
    // whatever order they are initialized in.
    static std::vector<LobbyTutorialCandidate> candidates;
    return candidates;
}
}  // namespace

const std::vector<LobbyTutorialCandidate>& LobbyTutorialViewMediator::Candidates() { return LobbyCandidates(); }

void LobbyTutorialViewMediator::Register(LobbyTutorialCandidate candidate) {
    auto& candidates = LobbyCandidates();
    // The first place with a greater Order, so equal orders keep their registration sequence:
    // adding 2 to 1, 2, 3 puts it after the existing 2.
    const auto place =
        std::upper_bound(candidates.begin(), candidates.end(), candidate.Order,
                         [](int order, const LobbyTutorialCandidate& other) { return order < other.Order; });
    candidates.insert(place, std::move(candidate));
}

void LobbyTutorialViewMediator::OnRegister() {
    _connections.Add(_sceneAppearSignal->Subscribe([this] { OnSceneAppear(); }, Priority));
    _connections.Add(_pushWindowSignal->Subscribe(
        [this](WindowTypeKey windowType, const std::shared_ptr<WindowOptions>& options) {
            OnPushWindow(windowType, options);
        },
        Priority));
    View->Initialize();
}

void LobbyTutorialViewMediator::OnRemove() { Base::OnRemove(); }

void LobbyTutorialViewMediator::OnSceneAppear() {
    const LobbyTutorialServices services{
        _player, ViewState, _pushWindowSignal, _setNewActiveBookSignal, _switchToGameSignal, _savePlayerProfileSignal};
    for (const LobbyTutorialCandidate& candidate : Candidates()) {
        // Tested before ShouldBeShown, which may change the player, so no condition runs while a
        // tutorial is in progress.
        if (TutorialInProgress) return;
        if (!candidate.ShouldBeShown(*_player)) continue;
        ApplyTutorial(candidate.Make(services));
        return;
    }
}

void LobbyTutorialViewMediator::OnPushWindow(WindowTypeKey windowType, const std::shared_ptr<WindowOptions>& options) {
    (void)windowType;
    (void)options;
}

}  // namespace Tidewell::Tutorials
