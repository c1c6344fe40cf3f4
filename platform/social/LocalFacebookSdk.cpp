/*
 * Imitates the login kit with scripted results. A request takes its result from a queue when it is
 * made, but the callback waits in a shared list until Pump() runs it. Log-in state changes on
 * delivery, so a graph request depends on an earlier Pump() having delivered a successful log-in.
 */
#include "platform/social/LocalFacebookSdk.h"

#include <utility>

namespace Social {

void LocalFacebookSdk::Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHide) {
    _onHide = std::move(onHide);
    _answers.push_back([this, done = std::move(onInitComplete)] {
        // The scripted outcome is read at delivery, so SetInitSucceeds() still counts between
        // Init() and Pump().
        _initialized = _initSucceeds;
        if (done) done();
    });
}

void LocalFacebookSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const LoginResult&)> onResult) {
    _loginRequests.push_back(permissions);
    LoginResult result;
    if (_logins.empty()) {
        result.Error = "No login on this device";
    } else {
        result = std::move(_logins.front());
        _logins.pop_front();
    }
    _answers.push_back([this, result = std::move(result), done = std::move(onResult)] {
        if (result.LoggedIn) _loggedIn = true;
        if (done) done(result);
    });
}

void LocalFacebookSdk::GraphGet(const std::string& query, std::function<void(const GraphResult&)> onResult) {
    _graphRequests.push_back(query);
    GraphResult result;
    // Judged at the time of asking; a refused request leaves the scripted graph answers queued for
    // later ones.
    if (!_loggedIn) {
        result.Error = "Not logged in";
    } else if (_graphs.empty()) {
        result.Error = "No graph answer on this device";
    } else {
        result = std::move(_graphs.front());
        _graphs.pop_front();
    }
    _answers.push_back([result = std::move(result), done = std::move(onResult)] {
        if (done) done(result);
    });
}

void LocalFacebookSdk::LogOut() {
    _loggedIn = false;
    ++_logOuts;
}

void LocalFacebookSdk::SetGameShown(bool shown) {
    if (_onHide) _onHide(shown);
}

void LocalFacebookSdk::Pump() {
    // Answers that ask for more (a graph request from a log-in answer) come on a later frame.
    std::deque<std::function<void()>> answers;
    // Swapping empties the list first, so callbacks can append to _answers without disturbing the
    // loop.
    answers.swap(_answers);
    for (auto& answer : answers) answer();
}

}  // namespace Social
