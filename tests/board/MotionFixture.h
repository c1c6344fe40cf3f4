#pragma once
// The board's motion on a drawn board (one BoardMotion per board), in virtual time at 100 frames a second: the game scene's fall,
// escort, destroyer, emitter, pad, strip and hint commands bound in a container to their signals as the
// game scene binds them, over the real routine runner and audio player (without clips, its sounds recorded).
//
// The parts of the game scene that are still to come stand in, each as little as the motion needs:
// - the field view answers every callback one frame after it was handed one, and records what it was asked
//   to show;
// - the removal of a piece that is no hint copy takes a piece that accepts it off the board a frame later;
// - the trap step holds a caught piece in its trap for one frame, then lets it go and starts the fall again,
//   as if the trap had been removed at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardSignals.h"
#include "board/Elements/Floors/CheckPadsCommand.h"
#include "board/Elements/Floors/CheckStripsCommand.h"
#include "board/Game.h"
#include "board/GameSignals.h"
#include "board/Hints/FallHintsCommand.h"
#include "board/Hints/HintMoves.h"
#include "board/Hints/RemoveHintCommand.h"
#include "board/Hints/RemoveHintGuard.h"
#include "board/Hints/RemoveHintsCommand.h"
#include "board/Motion/CheckForAvailableEmittersCommand.h"
#include "board/Motion/FallDestroyersCommand.h"
#include "board/Motion/FallEscortsCommand.h"
#include "board/Motion/FallFieldCommand.h"
#include "core/Audio/AudioPlayer.h"
#include "core/Audio/AudioSourcePool.h"
#include "core/RoutineRunner/RoutineRunner.h"
#include "core/Settings/GameSettings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/inject/Container.h"
#include "tests/board/TextBoard.h"

namespace Tidewell::Game::Testing {

// The audio player, with every effect asked for recorded.
class RecordedAudio final : public Audio::IAudioPlayer {
public:
    explicit RecordedAudio(std::shared_ptr<Audio::IAudioPlayer> real) : _real(std::move(real)) {}

    int Play(const std::string& id, bool looped, bool withOutDely) override {
        played.push_back(id);
        return _real->Play(id, looped, withOutDely);
    }
    int Count(const std::string& id) const { return static_cast<int>(std::count(played.begin(), played.end(), id)); }

    int PlayMusic(const std::string& id, bool looped, bool withOutDely) override {
        return _real->PlayMusic(id, looped, withOutDely);
    }
    bool MuteAll() const override { return _real->MuteAll(); }
    void SetMuteAll(bool mute) override { _real->SetMuteAll(mute); }
    bool MuteEffects() const override { return _real->MuteEffects(); }
    void SetMuteEffects(bool mute) override { _real->SetMuteEffects(mute); }
    bool MuteMusic() const override { return _real->MuteMusic(); }
    void SetMuteMusic(bool mute) override { _real->SetMuteMusic(mute); }
    void SetVolume(int id, float volume) override { _real->SetVolume(id, volume); }
    void Stop(int id) override { _real->Stop(id); }
    void Stop(const std::string& name) override { _real->Stop(name); }
    void Mute(int id) override { _real->Mute(id); }
    void Unmute(int id) override { _real->Unmute(id); }
    void Pause(int id) override { _real->Pause(id); }
    void Resume(int id) override { _real->Resume(id); }
    void Pause(const std::string& name) override { _real->Pause(name); }
    void Resume(const std::string& name) override { _real->Resume(name); }
    void PauseAll() override { _real->PauseAll(); }
    void ResumeAll() override { _real->ResumeAll(); }
    void ForceMuteSounds() override { _real->ForceMuteSounds(); }
    void ForceUnmuteSounds() override { _real->ForceUnmuteSounds(); }
    void Fade(int id, float volume, float duration) override { _real->Fade(id, volume, duration); }
    void StopAll() override { _real->StopAll(); }
    bool IsPlaying(const std::string& name) const override { return _real->IsPlaying(name); }
    void LoadSounds(const std::string& path) override { _real->LoadSounds(path); }

    std::vector<std::string> played;

private:
    std::shared_ptr<Audio::IAudioPlayer> _real;
};

struct Braking {
    std::shared_ptr<IElement> element;
    int distance = 0;
};

struct Points {
    int points = 0;
    Render::Vector2Int cell;
    std::optional<ElementColor> color;
    friend bool operator==(const Points&, const Points&) = default;
};

struct RemovalRequest {
    std::shared_ptr<IElement> element;
    RemoveElementOptions options;
};

class BoardMotion {
public:
    static constexpr int ChipPoints = 10;
    static constexpr int ChipMultiplier = 5;
    static constexpr int BoosterPoints = 30;
    static constexpr int PadPoints = 50;

    BoardMotion() {
        Engine::Log::SetConsole(false);
        Engine::Time::SetTargetFrameRate(100);  // 0.01 s a frame, a fixed step every other frame
        Engine::Time::SetTimeScale(1);
        auto& root = runtime.Scenes().PersistentScene().CreateNode("Project");
        runner =
            std::make_shared<RoutineRunner::RoutineRunner>(root.AddComponent<RoutineRunner::RoutineRunnerBehaviour>());
        auto pool = std::make_shared<Audio::AudioSourcePool>(
            [&root]() -> Sound::AudioSource& { return root.AddComponent<Sound::AudioSource>(); });
        auto player = std::make_shared<Audio::AudioPlayer>(pool, std::make_shared<Audio::SoundsSetting>(),
                                                           std::make_shared<Engine::Resources>(""),
                                                           Sound::AudioDevice::OpenSilent());
        player->SetDevelopmentBuild(false);
        audio = std::make_shared<RecordedAudio>(player);
        settings->FallingLockTime = 0.1f;
        settings->Points.Chip = ChipPoints;
        settings->Points.ChipMultipliert = ChipMultiplier;
        settings->Points.Booster = BoosterPoints;
        settings->Points.Pad = PadPoints;

        container.BindInstance(game);
        container.BindInstance(settings);
        container.BindInstanceAs<Audio::IAudioPlayer>(audio);
        container.BindInstanceAs<IRoutineRunner>(runner);
        container.Bind<HintMoves>();
        DeclareSignals();
        container.BindSignal<FallFieldSignal>().ToCommand<FallFieldCommand>();
        container.BindSignal<FallHintsSignal>().ToCommand<FallHintsCommand>();
        container.BindSignal<FallEscortsSignal>().ToCommand<FallEscortsCommand>();
        container.BindSignal<FallDestroyersSignal>().ToCommand<FallDestroyersCommand>();
        container.BindSignal<RemoveHintsSignal>().ToCommand<RemoveHintsCommand>();
        container.BindSignal<CheckPadsSignal>().ToCommand<CheckPadsCommand>();
        container.BindSignal<CheckStripsSignal>().ToCommand<CheckStripsCommand>();
        container.BindSignal<RemoveElementSignal>().ToCommand<RemoveHintCommand>().WithGuard<RemoveHintGuard>();
        container.BindSignal<MoveFinishSignal>().ToCommand<CheckForAvailableEmittersCommand>();
        container.Start();
        Listen();
        runtime.Step();
    }

    ~BoardMotion() {
        listeners.Clear();
        runner->StopAllRoutines();
    }
    BoardMotion(const BoardMotion&) = delete;
    BoardMotion& operator=(const BoardMotion&) = delete;

    template <class S>
    S& Signal() {
        return *container.Resolve<S>();
    }

    explicit BoardMotion(const std::vector<std::string>& rows) : BoardMotion() { Load(rows); }

    void Load(const std::vector<std::string>& rows) {
        board = std::make_unique<TextBoard>(rows);
        game->Field = board->Field;
    }
    void Fall() { Signal<FallFieldSignal>().Fire(); }

    // One frame: the engine's, then the answers due from the frame before.
    void Step() {
        runtime.Step();
        auto due = std::move(pending);
        pending.clear();
        for (auto& answer : due) answer();
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Long enough for any of these boards to come to rest.
    void Settle() { Run(400); }

    std::vector<std::string> Pieces() const { return Draw(*game->Field); }

    // Nothing moves, brakes or is counted as moving any more.
    void ExpectAtRest() {
        EXPECT_EQ(game->FallingElements, 0);
        EXPECT_EQ(game->FallingEscorts, 0);
        EXPECT_EQ(game->FallingDestroyers, 0);
        EXPECT_EQ(game->MoveTasks, 0);
        EXPECT_EQ(container.Resolve<HintMoves>()->Running(), 0);
        EXPECT_TRUE(pending.empty());
        for (const auto& slot : *game->Field) {
            if (!slot || !slot->Element) continue;
            EXPECT_FALSE(slot->Element->MovingNow()) << "at " << slot->Position.x << "," << slot->Position.y;
            EXPECT_FALSE(slot->Element->GetBrakingNow()) << "at " << slot->Position.x << "," << slot->Position.y;
        }
    }

    int Count(const std::vector<std::shared_ptr<IElement>>& list, const std::shared_ptr<IElement>& element) const {
        return static_cast<int>(std::count(list.begin(), list.end(), element));
    }

    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    std::shared_ptr<RoutineRunner::RoutineRunner> runner;
    std::shared_ptr<RecordedAudio> audio;
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<GameSettings> settings = std::make_shared<GameSettings>();
    Inject::Container container;
    std::unique_ptr<TextBoard> board;

    // Callbacks the stand-ins answer in the next frame.
    std::vector<std::function<void()>> pending;
    // Set false to keep the views from answering (a view that never calls back).
    bool viewsAnswer = true;

    // What the views were asked to show.
    std::vector<std::shared_ptr<IElement>> falls, stops, disappearing, emitted, removing;
    std::vector<Braking> brakings;
    std::vector<std::shared_ptr<IElement>> brakingStops;
    std::vector<std::pair<std::shared_ptr<IElement>, ElementDirection>> redirects;
    std::vector<std::pair<std::shared_ptr<IElement>, std::shared_ptr<IElement>>> velocities;
    std::vector<Points> points;
    std::vector<std::pair<std::string, Render::Vector2Int>> resources;
    std::vector<std::shared_ptr<IElement>> marksRemoved;
    std::vector<RemovalRequest> removals;
    std::vector<std::shared_ptr<IElement>> trapped;
    int boosterSteps = 0, escortFinishes = 0, destroyerFinishes = 0, hintsFinished = 0, removeHints = 0;
    int fallHints = 0, noMoves = 0, instantFinishes = 0, nodesRemoved = 0;

private:
    void Answer(const Action& done) {
        if (viewsAnswer) pending.push_back(done);
    }

    void DeclareSignals() {
        container.DeclareSignal<ElementFallingSignal>();
        container.DeclareSignal<StopFallingSignal>();
        container.DeclareSignal<StartBrakingSignal>();
        container.DeclareSignal<StopBrakingSignal>();
        container.DeclareSignal<MatchVelocitySignal>();
        container.DeclareSignal<ElementRedirectSignal>();
        container.DeclareSignal<StartDisappearingSignal>();
        container.DeclareSignal<ElementEmitSignal>();
        container.DeclareSignal<ElementTrapSignal>();
        container.DeclareSignal<CollectResourceSignal>();
        container.DeclareSignal<AccruePointsSignal>();
        container.DeclareSignal<ElementRemovingSignal>();
        container.DeclareSignal<BombElementRemovingSignal>();
        container.DeclareSignal<JokerElementRemovingSignal>();
        container.DeclareSignal<PoliceElementRemovingSignal>();
        container.DeclareSignal<FreePadSignal>();
        container.DeclareSignal<NoMovesSignal>();
        container.DeclareSignal<RemoveMarkSignal>();
        container.DeclareSignal<NodeRemovedSignal>();
        container.DeclareSignal<TaskUpdateSignal>();
        container.DeclareSignal<ProcessBoostersSignal>();
        container.DeclareSignal<EscortsFallingFinishSignal>();
        container.DeclareSignal<DestroyersFallingFinishSignal>();
        container.DeclareSignal<RemoveSatellitesSignal>();
        container.DeclareSignal<SatellitesRemovingFinishSignal>();
        container.DeclareSignal<RemoveVolcanoesSignal>();
        container.DeclareSignal<VolcanoesRemovingFinishSignal>();
        container.DeclareSignal<HintsRemovingFinishSignal>();
        container.DeclareSignal<FinishGameInstantlySignal>();
    }

    void Listen() {
        listeners.Add(Signal<ElementFallingSignal>().Subscribe([this](const ElementPtr& element, const Action& done) {
            falls.push_back(element);
            Answer(done);
        }));
        listeners.Add(Signal<StopFallingSignal>().Subscribe([this](const ElementPtr& element, const Action& done) {
            stops.push_back(element);
            Answer(done);
        }));
        listeners.Add(
            Signal<ElementEmitSignal>().Subscribe([this](const ElementPtr& element, bool, const Action& done) {
                emitted.push_back(element);
                Answer(done);
            }));
        listeners.Add(Signal<ElementRemovingSignal>().Subscribe(
            [this](const ElementPtr& element, bool, const RemoveElementOptions&, const Action& done) {
                removing.push_back(element);
                Answer(done);
            }));
        listeners.Add(Signal<BombElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Bomb>& bomb, const std::vector<Render::Vector2Int>&,
                   const std::function<void(int)>&, const Action& done) {
                removing.push_back(bomb);
                Answer(done);
            }));
        listeners.Add(Signal<JokerElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Joker>& joker, const std::optional<ElementColor>&, bool, const Action& done) {
                removing.push_back(joker);
                Answer(done);
            }));
        listeners.Add(Signal<PoliceElementRemovingSignal>().Subscribe(
            [this](const std::shared_ptr<Police>& police, Render::Vector2, const std::function<void(int)>&,
                   const Action& done) {
                removing.push_back(police);
                Answer(done);
            }));
        listeners.Add(Signal<StartBrakingSignal>().Subscribe([this](const ElementPtr& element, int distance) {
            brakings.push_back({element, distance});
        }));
        listeners.Add(Signal<StopBrakingSignal>().Subscribe(
            [this](const ElementPtr& element) { brakingStops.push_back(element); }));
        listeners.Add(
            Signal<ElementRedirectSignal>().Subscribe([this](const ElementPtr& element, ElementDirection direction) {
                redirects.emplace_back(element, direction);
            }));
        listeners.Add(
            Signal<MatchVelocitySignal>().Subscribe([this](const ElementPtr& leading, const ElementPtr& following) {
                velocities.emplace_back(leading, following);
            }));
        listeners.Add(Signal<StartDisappearingSignal>().Subscribe(
            [this](const ElementPtr& element) { disappearing.push_back(element); }));
        listeners.Add(Signal<AccruePointsSignal>().Subscribe(
            [this](int amount, const SlotPtr& slot, const std::optional<ElementColor>& color) {
                points.push_back({amount, slot->Position, color});
            }));
        listeners.Add(Signal<CollectResourceSignal>().Subscribe([this](const std::string& amount, const SlotPtr& slot) {
            resources.emplace_back(amount, slot->Position);
        }));
        listeners.Add(Signal<RemoveMarkSignal>().Subscribe(
            [this](const ElementPtr& element) { marksRemoved.push_back(element); }));
        listeners.Add(Signal<ProcessBoostersSignal>().Subscribe([this] { ++boosterSteps; }));
        listeners.Add(Signal<EscortsFallingFinishSignal>().Subscribe([this] { ++escortFinishes; }));
        listeners.Add(Signal<DestroyersFallingFinishSignal>().Subscribe([this] { ++destroyerFinishes; }));
        listeners.Add(Signal<HintsRemovingFinishSignal>().Subscribe([this] { ++hintsFinished; }));
        listeners.Add(Signal<RemoveHintsSignal>().Subscribe([this] { ++removeHints; }));
        listeners.Add(Signal<FallHintsSignal>().Subscribe([this] { ++fallHints; }));
        listeners.Add(Signal<NoMovesSignal>().Subscribe([this] { ++noMoves; }));
        listeners.Add(Signal<FinishGameInstantlySignal>().Subscribe([this] { ++instantFinishes; }));
        listeners.Add(Signal<NodeRemovedSignal>().Subscribe(
            [this](const std::shared_ptr<INode>&, const SlotPtr&, const RemoveElementOptions&) { ++nodesRemoved; }));

        // The removal of real pieces.
        listeners.Add(Signal<RemoveElementSignal>().Subscribe(
            [this](const ElementPtr& element, const RemoveElementOptions& options) {
                removals.push_back({element, options});
                if (!element || RemoveHintGuard::IsHintCopy(*element)) return;
                if (!element->Removable() || !element->CanBeRemoved(options)) return;
                element->Remove();
                pending.push_back([element] {
                    if (const auto slot = element->GetSlot(); slot && slot->Element == element)
                        slot->SetElement(nullptr);
                    element->Dispose();
                });
            }));
        // The trap step.
        listeners.Add(Signal<ElementTrapSignal>().Subscribe(
            [this](const ElementPtr& element, const std::shared_ptr<IDecorator>& trap) {
                trapped.push_back(element);
                const auto slot = element->GetSlot();
                trap->SetElement(element);
                slot->SetElement(trap);
                trap->Catch();
                pending.push_back([this, slot, element] {
                    slot->SetElement(element);
                    slot->ReleaseFall();
                    Signal<FallFieldSignal>().Fire();
                });
            }));
    }

    Engine::ConnectionSet listeners;
};

}  // namespace Tidewell::Game::Testing
