/*
 * Gives physics tests a running engine and short helpers to place nodes, add balls, let time pass
 * and read positions in two dimensions. The scene and world pointers lead into objects owned by
 * the runtime member, so they hold only while those objects exist.
 */
#pragma once
// A runtime with one loaded scene; frames of 1/60 s of virtual time, fixed steps of 0.02 s.
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/physics/World.h"

#include <gtest/gtest.h>

#include <string>

namespace Physics {

class PhysicsFixture : public ::testing::Test {
protected:
    PhysicsFixture() {
        Engine::Log::SetConsole(false);
        // The scene is registered with an empty builder, so whatever a test finds in it was placed
        // by that test or by the physics world.
        runtime.Scenes().RegisterScene("Main", [](Engine::Scene&) {});
        runtime.Scenes().LoadSceneAdditive("Main");
        // The step runs between the load request and the lookup, so that the scene is there when
        // the pointers are taken.
        runtime.Step();
        scene = runtime.Scenes().GetScene("Main");
        world = &World::For(*scene);
    }

    Engine::Node& Place(const std::string& name, Vector2 at) {
        Engine::Node& node = scene->CreateNode(name);
        node.SetLocalPosition({at.x, at.y, 0});
        return node;
    }
    // A dynamic circle of radius 0.5.
    Rigidbody2D& Ball(const std::string& name, Vector2 at, float radius = 0.5F) {
        Engine::Node& node = Place(name, at);
        auto& body = node.AddComponent<Rigidbody2D>();
        node.AddComponent<CircleCollider2D>(radius);
        return body;
    }
    static Vector2 At(const Engine::Node& node) {
        const Engine::Vector3 p = node.WorldPosition();
        return {p.x, p.y};
    }
    // Seconds of game time at time scale 1.
    void Run(double seconds) { runtime.RunFor(seconds); }

    Engine::Runtime runtime;
    Engine::Scene* scene = nullptr;
    World* world = nullptr;
};

}  // namespace Physics
