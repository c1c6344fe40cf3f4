/*
 * Answers dialogs from a preset outcome without drawing them. Show gives out an id and either
 * queues an answer at once or, when pending, keeps the dialog in _open until Resolve queues one;
 * Pump later hands the queue to the listeners. Both paths go through _answers, so no listener runs
 * inside Show or Resolve.
 */
#include "platform/dialogs/LocalDialogs.h"

#include <algorithm>
#include <cstdlib>

#include "platform/engine/Log.h"

namespace Dialogs {

std::optional<DialogOutcome> LocalDialogs::ParseOutcome(std::string_view text) {
    if (text == "confirm") return DialogOutcome::Confirm;
    if (text == "cancel") return DialogOutcome::Cancel;
    if (text == "pending") return DialogOutcome::Pending;
    return std::nullopt;
}

DialogOutcome LocalDialogs::OutcomeFromEnvironment(DialogOutcome fallback) {
    const char* value = std::getenv(OutcomeVariable);
    // A variable that is set but empty counts as unset and logs nothing.
    if (value == nullptr || *value == '\0') return fallback;
    if (auto outcome = ParseOutcome(value)) return *outcome;
    Engine::Log::Warning("Unknown dialog outcome {0} in {1}", value, OutcomeVariable);
    return fallback;
}

int LocalDialogs::ShowOneButton(const std::string& title, const std::string&, const std::string&, bool) {
    return Show(title, false);
}

int LocalDialogs::ShowTwoButtons(const std::string& title, const std::string&, const std::string&, const std::string&,
                                 bool) {
    return Show(title, true);
}

int LocalDialogs::Show(const std::string& title, bool twoButtons) {
    const int id = _nextId++;
    _shownTitles.push_back(title);
    Engine::Log::Info("Dialog {0}: {1}", id, title);
    // The outcome is read here, so changing it later leaves dialogs already shown as they are.
    switch (_outcome) {
        case DialogOutcome::Confirm:
            _answers.emplace_back(id, true);
            break;
        case DialogOutcome::Cancel:
            // True means closed: a one-button dialog gives !false, hence Closed, and a two-button
            // one gives Canceled.
            _answers.emplace_back(id, !twoButtons);
            break;
        case DialogOutcome::Pending:
            _open.push_back({id, twoButtons});
            break;
    }
    return id;
}

bool LocalDialogs::Resolve(int id, bool confirmed) {
    auto it = std::find_if(_open.begin(), _open.end(), [id](const Open& open) { return open.id == id; });
    if (it == _open.end()) return false;
    // Reads the entry before the erase below removes it; a second Resolve of the same id then
    // returns false.
    _answers.emplace_back(id, confirmed || !it->twoButtons);
    _open.erase(it);
    return true;
}

std::vector<int> LocalDialogs::OpenDialogs() const {
    std::vector<int> ids;
    for (const Open& open : _open) ids.push_back(open.id);
    return ids;
}

void LocalDialogs::Pump() {
    // Answers queued by a listener while this runs wait for the next frame.
    std::deque<std::pair<int, bool>> answers;
    answers.swap(_answers);
    for (const auto& [id, closed] : answers)
        _answered.Raise(std::to_string(id), closed ? DialogAnswer::Closed : DialogAnswer::Canceled);
}

}  // namespace Dialogs
