/*
 * Lets callers steer a tween they do not own. Each setting, control and query first has Live()
 * look the tween up in the current TweenManager, and falls back to doing nothing or to a false or
 * zero answer when there is none. Settings write into the tween's own fields, except SetRelative
 * and From, which reach the value tween through AsLeaf(). Playback controls are passed on to the
 * manager.
 */
#include "platform/tween/Handle.h"

#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/detail/LeafTween.h"
#include "platform/tween/detail/SequenceTween.h"
#include "platform/tween/detail/TweenBase.h"

#include <cmath>
#include <stdexcept>

namespace Tween {

namespace {

// Called before the field is written, so a refused setting leaves the nested tween as it was.
void RefuseOnNested(const detail::TweenBase& tween, const char* what) {
    if (tween.parent != nullptr) throw std::logic_error(std::string(what) + " cannot change inside a sequence");
}

// The cast is unchecked and relies on every tween that is not a sequence being a LeafTween; a new
// kind of tween has to keep to that.
detail::LeafTween& AsLeaf(detail::TweenBase& tween, const char* what) {
    if (tween.IsSequence()) throw std::logic_error(std::string(what) + " needs a value tween, not a sequence");
    return static_cast<detail::LeafTween&>(tween);
}

}  // namespace

// Looked up afresh on each call and not stored, since a tween may be killed between two calls.
// Null when no manager is current or when the manager does not resolve this handle.
detail::TweenBase* Handle::Live() const {
    TweenManager* manager = TweenManager::Current();
    return manager != nullptr ? manager->Resolve(*this) : nullptr;
}

Handle& Handle::SetEase(Ease ease) {
    if (detail::TweenBase* tween = Live()) tween->ease = ease;
    return *this;
}

Handle& Handle::SetLoops(int count, LoopType type) {
    if (detail::TweenBase* tween = Live()) {
        RefuseOnNested(*tween, "Loops");
        // Any negative count becomes -1, the mark for endless: -5 gives -1, 0 gives 1, 3 stays 3.
        tween->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        tween->loopType = type;
    }
    return *this;
}

Handle& Handle::SetDelay(double seconds) {
    if (detail::TweenBase* tween = Live()) {
        RefuseOnNested(*tween, "A delay");
        // NaN, infinite and negative delays silently become 0, unlike a bad time scale, which is
        // logged.
        tween->delay = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
    }
    return *this;
}

Handle& Handle::SetTimeScale(double scale) {
    if (detail::TweenBase* tween = Live()) {
        // A refused scale leaves the earlier one in force. Zero is accepted. NaN needs the
        // isfinite test, as NaN < 0 is false.
        if (!std::isfinite(scale) || scale < 0) {
            Engine::Log::Warning("Tween time scale {0} refused", scale);
        } else {
            tween->timeScale = scale;
        }
    }
    return *this;
}

Handle& Handle::SetClock(Clock clock) {
    if (detail::TweenBase* tween = Live()) tween->clock = clock;
    return *this;
}

Handle& Handle::SetAutoKill(bool autoKill) {
    if (detail::TweenBase* tween = Live()) tween->autoKill = autoKill;
    return *this;
}

Handle& Handle::SetTarget(const Engine::Referable& target) {
    // Keeps the target's life token rather than a pointer to the target.
    if (detail::TweenBase* tween = Live()) tween->target = target.LifeToken();
    return *this;
}

Handle& Handle::SetRelative(bool relative) {
    if (detail::TweenBase* tween = Live()) AsLeaf(*tween, "SetRelative").MakeRelative(relative);
    return *this;
}

Handle& Handle::From(bool relative) {
    if (detail::TweenBase* tween = Live()) AsLeaf(*tween, "From").MakeFrom(relative);
    return *this;
}

Handle& Handle::OnStart(std::function<void(Direction)> callback) {
    // Callbacks live on the tween, not on the handle, so copies of a handle share them. On an
    // inert handle the callback is simply dropped.
    if (detail::TweenBase* tween = Live()) tween->onStart = std::move(callback);
    return *this;
}

Handle& Handle::OnUpdate(std::function<void(float)> callback) {
    if (detail::TweenBase* tween = Live()) tween->onUpdate = std::move(callback);
    return *this;
}

Handle& Handle::OnComplete(std::function<void()> callback) {
    if (detail::TweenBase* tween = Live()) tween->onComplete = std::move(callback);
    return *this;
}

Handle& Handle::OnRewind(std::function<void()> callback) {
    if (detail::TweenBase* tween = Live()) tween->onRewind = std::move(callback);
    return *this;
}

Handle& Handle::OnKill(std::function<void()> callback) {
    if (detail::TweenBase* tween = Live()) tween->onKill = std::move(callback);
    return *this;
}

void Handle::Play() const {
    // A tween found by Live() proves that a manager is current, so Require() is asked only then.
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Play(*tween);
}

void Handle::Pause() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Pause(*tween);
}

void Handle::PlayForward() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().PlayForward(*tween);
}

void Handle::PlayBackwards() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().PlayBackwards(*tween);
}

void Handle::Restart() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Restart(*tween);
}

void Handle::Rewind() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Rewind(*tween);
}

void Handle::Complete() const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Complete(*tween);
}

void Handle::Kill(bool complete) const {
    if (detail::TweenBase* tween = Live()) TweenManager::Require().Kill(*tween, complete);
}

bool Handle::IsActive() const { return Live() != nullptr; }

bool Handle::IsPlaying() const {
    // Climbs to the outermost sequence and reads its flag; with a sequence nested in another, the
    // outer one answers.
    const detail::TweenBase* tween = Live();
    if (tween == nullptr) return false;
    while (tween->parent != nullptr) tween = tween->parent;
    return tween->playing;
}

bool Handle::IsComplete() const {
    const detail::TweenBase* tween = Live();
    // Answers for this tween itself, even inside a sequence, where IsPlaying() asks the outermost
    // parent.
    return tween != nullptr && tween->endReached;
}

bool Handle::IsBackwards() const {
    const detail::TweenBase* tween = Live();
    return tween != nullptr && tween->backwards;
}

double Handle::Duration() const {
    const detail::TweenBase* tween = Live();
    return tween != nullptr ? tween->duration : 0;
}

float Handle::ElapsedFraction() const {
    const detail::TweenBase* tween = Live();
    return tween != nullptr ? tween->LoopFraction() : 0.0f;
}

}  // namespace Tween
