// One physics step of the heaviest wave: 200 dynamic circles, each pulled by a target joint towards a
// static hero in the middle, crowding around it and one another. Measured once the crowd has formed
// (every body in contact: asleep once settled, and kept awake), and while it still walks in from a ring.
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/physics/World.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Count = 200;
constexpr float Step = 0.02F;

void RegisterWave(Engine::Runtime& runtime) {
    runtime.Scenes().RegisterScene("Battle", [](Engine::Scene& scene) {
        scene.CreateNode("Hero").AddComponent<Physics::CircleCollider2D>(0.6F);
        for (int i = 0; i < Count; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / Count;
            const float radius = 8.0F + static_cast<float>(i % 5);
            Engine::Node& enemy = scene.CreateNode("Enemy" + std::to_string(i));
            enemy.SetLocalPosition({radius * std::cos(angle), radius * std::sin(angle), 0});
            auto& body = enemy.AddComponent<Physics::Rigidbody2D>();
            body.SetMass(1.0F + static_cast<float>(i % 3));
            body.SetLinearDrag(1);
            body.SetConstraints(Physics::FreezeRotation);
            enemy.AddComponent<Physics::CircleCollider2D>(0.3F);
            auto& joint = enemy.AddComponent<Physics::TargetJoint2D>();
            joint.SetMaxForce(20);
            joint.SetTarget({0, 0});
        }
    });
}

Physics::World& LoadWave(Engine::Runtime& runtime) {
    runtime.Scenes().LoadSceneAdditive("Battle");
    runtime.Step();
    return Physics::World::For(*runtime.Scenes().GetScene("Battle"));
}

void StepTheCrowdedWave(benchmark::State& state) {
    Engine::Runtime runtime;
    RegisterWave(runtime);
    Physics::World& world = LoadWave(runtime);
    for (int i = 0; i < 300; ++i) world.Step(Step);
    for (auto _ : state) world.Step(Step);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTheCrowdedWave)->Unit(benchmark::kMicrosecond);

// The same crowd kept awake: the hero shifts by a hair each step and every joint follows it.
void StepTheCrowdedWaveAwake(benchmark::State& state) {
    Engine::Runtime runtime;
    RegisterWave(runtime);
    Physics::World& world = LoadWave(runtime);
    std::vector<Physics::TargetJoint2D*> joints;
    for (Engine::Node* node : runtime.Scenes().GetScene("Battle")->Roots()) {
        if (auto* joint = node->GetComponent<Physics::TargetJoint2D>()) joints.push_back(joint);
    }
    for (int i = 0; i < 300; ++i) world.Step(Step);
    float shift = 0.01F;
    for (auto _ : state) {
        shift = -shift;
        for (Physics::TargetJoint2D* joint : joints) joint->SetTarget({shift, 0});
        world.Step(Step);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTheCrowdedWaveAwake)->Unit(benchmark::kMicrosecond);

void StepTheWalkingWave(benchmark::State& state) {
    Engine::Runtime runtime;
    RegisterWave(runtime);
    Physics::World* world = &LoadWave(runtime);
    int steps = 0;
    for (auto _ : state) {
        // Back out to the ring every 25 steps (half a second), outside the timing.
        if (++steps == 25) {
            state.PauseTiming();
            steps = 0;
            runtime.Scenes().UnloadScene("Battle");
            runtime.Step();
            world = &LoadWave(runtime);
            state.ResumeTiming();
        }
        world->Step(Step);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(StepTheWalkingWave)->Unit(benchmark::kMicrosecond);

}  // namespace
