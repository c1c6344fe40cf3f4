#pragma once
// The praise over the board after a move that scored well: one of three skeletal animations, chosen by the
// move's points, with its own sound ("{0}_sound" with the animation's name). It is made for one showing and
// stays in the scene when its animation has ended; Dispose removes it.
// Template: _animation names the node its skeleton is made on, _skeleton the skeleton's data.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Audio/IAudioPlayer.h"
#include "core/Settings/GameSettings.h"
#include "core/Views/View.h"
#include "core/Views/ViewFactory.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Routine.h"
#include "platform/inject/Inject.h"
#include "platform/inject/Injectable.h"
#include "platform/json/Fields.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/ComponentRef.h"

namespace Tidewell::Game {

class HypeMessageView : public View, public Inject::Injectable<HypeMessageView> {
public:
    static constexpr const char* LabelSoundId = "{0}_sound";
    static constexpr std::array<const char*, 3> animationNames{"wow", "squoosh", "cool"};

    using Factory = ViewFactory<HypeMessageView>;

    INJECT_METHOD(Inject::Optional<Audio::IAudioPlayer> audioPlayer, std::shared_ptr<GameSettings> settings,
                  Inject::Optional<Engine::Resources> resources) {
        _audioPlayer = std::move(audioPlayer);
        _settings = std::move(settings);
        _resources = std::move(resources);
    }
    // For a view made outside a scene container.
    void SetDependencies(std::shared_ptr<Audio::IAudioPlayer> audioPlayer, std::shared_ptr<GameSettings> settings,
                         std::shared_ptr<Engine::Resources> resources) {
        _audioPlayer = std::move(audioPlayer);
        _settings = std::move(settings);
        _resources = std::move(resources);
    }

    // The praise for `points` given the ascending thresholds: the highest one reached among all but the first
    // picks its name ("wow", "squoosh", "cool" from the top); below them all, "wow".
    static std::string GetAnimationName(const std::vector<int>& hypePoints, int points);

    // Plays the praise for `points`; `onComplete` (when given) runs when the animation has ended.
    void Show(int points, std::function<void()> onComplete);
    void Dispose();

    int Layer() const;
    void SetLayer(int order);
    Skeleton::SkeletonAnimation* Animation() const { return _skeletonAnimation.Get(); }

    JSON_FIELDS(_animation, _skeleton)

protected:
    void Awake() override;

private:
    Engine::Routine ShowRoutine(std::string name, std::function<void()> onComplete);

    UI::ComponentRef<Engine::Node> _animation;
    std::string _skeleton;
    std::shared_ptr<Audio::IAudioPlayer> _audioPlayer;
    std::shared_ptr<GameSettings> _settings;
    std::shared_ptr<Engine::Resources> _resources;
    Engine::Ref<Skeleton::SkeletonAnimation> _skeletonAnimation;
};

}  // namespace Tidewell::Game
