/*
 * Sets up the objects a battle test shares and the helpers that drive them. The constructor fills
 * the game record, wires three factories that create their objects under one common field node,
 * and builds the hero from them. Enemies come from MakeEnemy, either through the enemy factory
 * handed to a controller or through Place, which puts one straight into the game's pool. Nothing
 * moves until a test advances time with RunFor or Step.
 */
#pragma once
// A battle field on virtual time, built by code: the level record, the hero at the origin with a collider,
// enemies made from a template like the scene's (a body pulled by its joint, a collider, the shard
// skeleton), a popup factory, and a gameplay source of its own seeded so every run replays.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/Game.h"
#include "board/GameSignals.h"
#include "core/Player/Player.h"
#include "core/Random/GameplayRandom.h"
#include "level/Battle/AttackView.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/BattleController.h"
#include "level/Battle/PlayerGameController.h"
#include "level/Effects/PopDamageView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TargetJoint2D.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/LayoutLoader.h"
#include "tests/support/UiHarness.h"

namespace Tidewell::Testing {

class BattleField : public ::testing::Test {
protected:
    static constexpr std::uint64_t Seed = 7051;
    static constexpr const char* EnemyLayout = "Layouts/Game/Enemy";

    // The factories capture this fixture, so they must not be called after it is gone. They are
    // built before the hero because Construct takes the bullet factory.
    BattleField() {
        game = std::make_shared<Game::Game>();
        PlayerStats& stats = game->BattlePlayerStats;
        // Maximum and current health are set to the same 100, so the hero begins unhurt.
        stats.Health.Value = 100;
        stats.AttackDamage.Value = 0;
        stats.AttackSpeed.Value = 0.001F;  // the hero does not shoot unless a test says so
        stats.AttackRange.Value = 0;
        stats.BulletSpeed = 10;
        game->CurrentHealth = 100;

        popups = std::make_shared<Game::PopDamageView::Factory>([this]() -> Game::PopDamageView& {
            Engine::Node& node = Field().CreateChild("PopDamageView");
            auto& label = node.AddComponent<RichText::RichTextRenderer>();
            auto& view = node.AddComponent<Game::PopDamageView>();
            view.SetLabel(label);
            ++popupsMade;
            return view;
        });
        bullets = std::make_shared<Game::AttackView::Factory>([this]() -> Game::AttackView& {
            return Field().CreateChild("AttackView").AddComponent<Game::AttackView>();
        });
        // Going through MakeEnemy means enemies a controller asks for are counted in enemiesMade
        // too, which lets a test tell a reused enemy from a new one.
        enemies = std::make_shared<Game::BaseEnemy::Factory>([this]() -> Game::BaseEnemy& { return MakeEnemy(); });

        // The node is never moved, which leaves the hero at the field's origin; the static body
        // keeps physics from pushing it away.
        Engine::Node& heroNode = Field().CreateChild("Hero");
        heroNode.AddComponent<Physics::Rigidbody2D>(Physics::BodyType::Static);
        auto& collider = heroNode.AddComponent<Physics::CircleCollider2D>(0.4F);
        hero = &heroNode.AddComponent<Game::PlayerGameController>();
        hero->Construct(game, random, bullets, {}, Inject::Optional<Game::CompleteLevelSignal>(complete),
                        Inject::Optional<Game::LoseLevelSignal>(lose));
        hero->SetCollider(collider);
    }

    Engine::Node& Field() {
        // Created on first use and then kept, so the hero, enemies, bullets and popups share one
        // parent. The constructor body already calls this, by which time the harness is ready.
        if (!_field) _field = &ui.GetRuntime().Scenes().PersistentScene().CreateNode("Battle");
        return *_field;
    }

    // A new enemy object from the scene's template, injected before it awakes.
    Game::BaseEnemy& MakeEnemy() {
        UI::InstantiateOptions options;
        // Dependencies have to go in through this hook: once Instantiate returns, the enemy would
        // already have been activated without them.
        options.beforeActivate = [this](Engine::Node& root) {
            root.GetComponent<Game::BaseEnemy>()->Construct(Inject::Optional<Game::PopDamageView::Factory>(popups), {},
                                                            {}, Inject::Optional<Game::Game>(game), random,
                                                            Inject::Optional<Engine::Resources>(resources));
        };
        UI::LayoutResult made = ui.Loader().Instantiate(EnemyLayout, Field(), options);
        Game::BaseEnemy* enemy = made.RootComponent<Game::BaseEnemy>();
        // Throwing here reports the loader's own error instead of letting a null enemy fail later
        // in a test. The counter below therefore counts only enemies that were really made.
        if (enemy == nullptr) throw std::runtime_error("The enemy template did not load: " + made.Error());
        ++enemiesMade;
        return *enemy;
    }

    // Regular stats of the first wave, standing still unless given a pull.
    static Game::EnemyStats Stats(float health = 10, float speed = 0) {
        Game::EnemyStats stats;
        stats.Health = health;
        stats.AttackDamage = 2;
        stats.AttackSpeed = 1;
        stats.AttackRange = 0.1F;
        stats.CritChance = 1;
        stats.CritMultipler = 1;
        stats.DodgeChance = -1;  // never dodges: no draw is below 0
        stats.Speed = speed;
        return stats;
    }

    // Places an enemy without a controller, so no wave, reward or win check is involved. The
    // position is set before Initialize, and the pool entry is added last, when the enemy is ready
    // to be found.
    Game::BaseEnemy& Place(float x, float y, const Game::EnemyStats& stats) {
        Game::BaseEnemy& enemy = MakeEnemy();
        enemy.GetNode().SetWorldPosition({x, y, 0});
        enemy.Initialize(stats, *hero);
        game->EnemiesPool.emplace_back(enemy);
        return enemy;
    }

    void RunFor(double seconds) { ui.RunFor(seconds); }
    void Step(int frames = 1) { ui.Step(frames); }

    // Members are constructed in the order they are declared and destroyed in reverse. The harness
    // must stay ahead of the tween manager, which takes its runtime.
    UI::UiHarness ui{TIDEWELL_CONFIG_DIR};
    std::shared_ptr<Engine::Resources> resources = std::make_shared<Engine::Resources>(TIDEWELL_CONFIG_DIR);
    Tween::TweenManager tweens{ui.GetRuntime()};
    // Shared by the hero, the enemies and a controller given it, so an additional draw by one of
    // them shifts what the others get.
    std::shared_ptr<GameplayRandom> random = std::make_shared<GameplayRandom>(Seed);
    std::shared_ptr<Game::Game> game;
    std::shared_ptr<Game::CompleteLevelSignal> complete = std::make_shared<Game::CompleteLevelSignal>();
    std::shared_ptr<Game::LoseLevelSignal> lose = std::make_shared<Game::LoseLevelSignal>();
    // The three factories stay empty until the constructor body fills them.
    std::shared_ptr<Game::PopDamageView::Factory> popups;
    std::shared_ptr<Game::AttackView::Factory> bullets;
    std::shared_ptr<Game::BaseEnemy::Factory> enemies;
    Game::PlayerGameController* hero = nullptr;
    int popupsMade = 0;
    int enemiesMade = 0;

private:
    // Must begin as null, since Field() takes that as the sign to create the node. The initializer
    // runs before the constructor body, although the member is declared last.
    Engine::Node* _field = nullptr;
};

}  // namespace Tidewell::Testing
