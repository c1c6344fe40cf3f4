/*
 * Turns the window's clicks into game signals and holds a refusal back while there is a loss to
 * warn about. Each reject click runs the checks from the top and stops at the first warning it can
 * show; a click that finds none closes the window and fires the refusal.
 */
#include "game_ui/Windows/EndMovesWindowMediator.h"

#include <algorithm>

#include "events/Kinds/CascadingAwardGameEvent.h"
#include "events/Kinds/ScoreTournamentEvent.h"
#include "events/StarTournamentEvent.h"
#include "platform/ui/ComponentRegistry.h"

namespace Tidewell::Game {

namespace {
const UI::ComponentRegistration<EndMovesWindowMediator> registration;

template <class E>
E* Active(const std::shared_ptr<Events::IEventsManager>& events) {
    return events ? events->GetEvent<E>() : nullptr;
}
}  // namespace

void EndMovesWindowMediator::OnRegister() {
    _connections.Add(_movesUpdateSignal->Subscribe([this](int) { View->Close(); }));
    _connections.Add(View->BuyButtonClicked.Add([this] { _buyMovesSignal->Fire(); }));
    _connections.Add(View->RejectButtonClicked.Add([this] { OnRejectButtonClicked(); }));
    if (_game->LevelData && _game->LevelData->Hard) View->ShowDifficult();
}

// With all three events running, a score of at least one star and some award pieces collected,
// clicks one to three show stars, points and pieces, and the fourth refuses.
void EndMovesWindowMediator::OnRejectButtonClicked() {
    if (!_starTournamentEventChecked && _game->Score >= _game->LevelSettings.Stars1Score &&
        Active<Events::StarTournamentEvent>(_eventsManager) != nullptr) {
        _starTournamentEventChecked = true;
        View->ShowStarsProgress();
        return;
    }
    if (!_scoreTournamentEventChecked && Active<Events::ScoreTournamentEvent>(_eventsManager) != nullptr) {
        _scoreTournamentEventChecked = true;
        View->ShowScoreProgress();
        return;
    }
    if (!_cascadingAwardEventChecked) {
        if (auto* cascade = Active<Events::CascadingAwardGameEvent>(_eventsManager)) {
            // Set before the count is known: a cascade with nothing collected is not looked at
            // again, and the same click goes on to refuse.
            _cascadingAwardEventChecked = true;
            const int count = cascade->IsColor()
                                  ? static_cast<int>(std::count(_game->RemovedColors.begin(),
                                                                _game->RemovedColors.end(), cascade->Color()))
                                  : _game->RemovedMarks;
            if (count > 0) {
                View->ShowAwardProgress(count, cascade->Resource());
                return;
            }
        }
    }
    View->Close();
    _rejectMovesBuyingSignal->Fire();
}

}  // namespace Tidewell::Game
