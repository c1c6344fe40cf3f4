#pragma once
// What every board test's engine starts with: the clock at 100 frames a second (0.01 s a frame, a fixed step
// every other frame) at normal speed with the log off the console, the routine runner on a node, and the real
// audio player on a silent device with its sources on a node.
#include <memory>

#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace Tidewell::Testing {

inline void UseBoardClock() {
    Engine::Log::SetConsole(false);
    Engine::Time::SetTargetFrameRate(100);
    Engine::Time::SetTimeScale(1);
}

inline std::shared_ptr<RoutineRunner::RoutineRunner> RunnerOn(Engine::Node& root) {
    return std::make_shared<RoutineRunner::RoutineRunner>(root.AddComponent<RoutineRunner::RoutineRunnerBehaviour>());
}

inline std::shared_ptr<Audio::AudioPlayer> SilentAudioPlayer(Engine::Node& root) {
    auto pool = std::make_shared<Audio::AudioSourcePool>(
        [&root]() -> Sound::AudioSource& { return root.AddComponent<Sound::AudioSource>(); });
    auto player =
        std::make_shared<Audio::AudioPlayer>(pool, std::make_shared<Audio::SoundsSetting>(),
                                             std::make_shared<Engine::Resources>(""), Sound::AudioDevice::OpenSilent());
    player->SetDevelopmentBuild(false);
    return player;
}

}  // namespace Tidewell::Testing
