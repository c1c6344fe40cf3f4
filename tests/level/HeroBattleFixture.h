/*
 * Builds a hero's battle without loading the game scene, so that tests can place enemies and watch
 * shots, popups and effects. The constructor fills the level record, then makes the factories and
 * last the hero that uses them. Whatever is created hangs directly under the one node Field()
 * gives, and Popups and Count rely on that, as they search only its direct children. A test adds
 * enemies, moves time on with RunFor or Step, and then reads the record or the lookups.
 */
#pragma once
// A small battle field in virtual time: the level record, the hero at the origin with a range circle,
// enemies placed by the test that stand where they are put (no pull), the projectile, popup and effect
// factories making placeholder objects by code, and a gameplay source of its own seeded so every run replays.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Game.h"
#include "core/Random/GameplayRandom.h"
#include "level/Battle/AttackView.h"
#include "level/Battle/BaseEnemy.h"
#include "level/Battle/PlayerGameController.h"
#include "level/Effects/EarthWaweEffect.h"
#include "level/Effects/EffectsFactory.h"
#include "level/Effects/FireExplosionEffect.h"
#include "level/Effects/PopDamageView.h"
#include "platform/engine/Node.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/richtext/RichTextRenderer.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/UiHarness.h"

namespace Tidewell::Testing {

// The set-up is in the constructor, so a derived fixture finds the field ready in its own
// constructor and SetUp. The factories' makers capture this and must not be called once the
// fixture is gone.
class HeroBattle : public ::testing::Test {
public:
    // Another GameplayRandom with this seed gives the same draws, which lets a test work out a
    // roll beforehand. A new value changes every roll the tests see.
    static constexpr std::uint64_t Seed = 20261227;

protected:
    HeroBattle() {
        game = std::make_shared<Game::Game>();
        PlayerStats& stats = game->BattlePlayerStats;
        stats.Health.Value = 100;
        stats.AttackDamage.Value = 2;
        stats.AttackSpeed.Value = 2;  // shots a second
        stats.AttackRange.Value = 3;
        stats.BulletSpeed = 10;
        // Current health is set apart from the Health stat. A test that wants a hero with another
        // maximum at full health has to set both.
        game->CurrentHealth = 100;

        popups = std::make_shared<Game::PopDamageView::Factory>([this]() -> Game::PopDamageView& {
            Engine::Node& node = Field().CreateChild("PopDamageView");
            auto& label = node.AddComponent<RichText::RichTextRenderer>();
            auto& view = node.AddComponent<Game::PopDamageView>();
            view.SetLabel(label);
            return view;
        });
        // Runs when the factory needs a new bullet. So bulletsMade and shots count bullets built,
        // not shots fired: one handed out again from the pool changes neither.
        bullets = std::make_shared<Game::AttackView::Factory>([this]() -> Game::AttackView& {
            ++bulletsMade;
            Engine::Node& node = Field().CreateChild("AttackView");
            node.AddComponent<Render::SpriteRenderer>(ui.GetGraphics().Sprites().Get("hero_bullet"));
            auto& view = node.AddComponent<Game::AttackView>();
            shots.emplace_back(view);
            return view;
        });
        explosions = std::make_shared<Game::FireExplosionEffect::Factory>([this]() -> Game::FireExplosionEffect& {
            Engine::Node& node = Field().CreateChild("FireExplosionEffect");
            node.AddComponent<Render::SpriteRenderer>(ui.GetGraphics().Sprites().Get("fire_explosion"));
            auto& effect = node.AddComponent<Game::FireExplosionEffect>();
            effect.Construct(game, {});
            return effect;
        });
        wawes = std::make_shared<Game::EarthWaweEffect::Factory>([this]() -> Game::EarthWaweEffect& {
            Engine::Node& node = Field().CreateChild("EarthWaweEffect");
            node.AddComponent<Render::SpriteRenderer>(ui.GetGraphics().Sprites().Get("earth_wawe"));
            auto& effect = node.AddComponent<Game::EarthWaweEffect>();
            // effects is still null while this maker is being defined. It is read through this
            // when a wave is made, by which time the line after the factories has set it.
            effect.Construct(game, random, effects);
            return effect;
        });
        // Takes the two factories as they are now, so it has to come after both are made.
        effects = std::make_shared<Game::EffectsFactory>(explosions, wawes);

        Engine::Node& heroNode = Field().CreateChild("Hero");
        auto& line = heroNode.CreateChild("Range").AddComponent<Render::LineRenderer>();
        hero = &heroNode.AddComponent<Game::PlayerGameController>();
        // The signals are the fixture's own members, so a test can subscribe to them and hear how
        // the battle ends.
        hero->Construct(game, random, bullets, {}, Inject::Optional<Game::CompleteLevelSignal>(completeLevel),
                        Inject::Optional<Game::LoseLevelSignal>(loseLevel));
        hero->SetLine(line);
    }

    Engine::Node& Field() {
        // Made at the first call and kept. The constructor's hero already needs it, so by the time
        // a test body runs the node is there.
        if (!_field) _field = &ui.GetRuntime().Scenes().PersistentScene().CreateNode("Battle");
        return *_field;
    }

    // An enemy standing at (x, y) with the given health; dodge, armour and the strike off unless changed.
    Game::BaseEnemy& AddEnemy(float x, float y, float health = 100) {
        // Numbered by the pool's size: the first enemy is "Enemy0", the second "Enemy1". Should
        // the pool shrink, a number can come again, so names are no sure key.
        Engine::Node& node = Field().CreateChild("Enemy" + std::to_string(game->EnemiesPool.size()));
        node.CreateChild("View");
        auto& enemy = node.AddComponent<Game::BaseEnemy>();
        enemy.Construct(popups, effects, {}, game, random);
        node.SetWorldPosition({x, y, 0});
        Game::EnemyStats stats;
        stats.Health = health;
        stats.DodgeChance = -1;  // never dodges: no draw can be below 0
        // A distance is never negative, so no enemy gets within this range and none strikes the
        // hero.
        stats.AttackRange = -100;
        stats.AttackSpeed = 1;
        stats.Speed = 0;
        // The same point the node was just moved to; if the two differed, the enemy could start
        // away from where the test put it.
        stats.StartPosition = {x, y, 0};
        enemy.Initialize(stats, *hero);
        // No spawner runs here, so the enemy is entered in the record by hand, once it is fully
        // set up.
        game->EnemiesPool.emplace_back(enemy);
        return enemy;
    }

    std::vector<Game::AttackView*> LiveShots() {
        std::vector<Game::AttackView*> live;
        // A reference turns empty when its bullet is destroyed. Live means only that the object
        // exists: a bullet waiting inactive for reuse would be listed as well.
        for (const auto& shot : shots)
            if (shot) live.push_back(shot.Get());
        return live;
    }

    std::vector<Game::PopDamageView*> Popups() {
        std::vector<Game::PopDamageView*> found;
        for (Engine::Node* child : Field().Children())
            if (auto* popup = child->GetComponent<Game::PopDamageView>()) found.push_back(popup);
        return found;
    }

    template <class T>
    int Count() {
        int count = 0;
        // Counts nodes, so one with several T components adds 1.
        // Count<Game::FireExplosionEffect>() gives the explosions under the field, whether active
        // or not.
        for (Engine::Node* child : Field().Children()) count += child->GetComponent<T>() != nullptr ? 1 : 0;
        return count;
    }

    void RunFor(double seconds) { ui.RunFor(seconds); }
    void Step(int frames = 1) { ui.Step(frames); }

    // Declared first and so destroyed last: the tween manager below holds on to its runtime, and
    // the nodes belong to its scenes.
    UI::UiHarness ui;
    Tween::TweenManager tweens{ui.GetRuntime()};
    std::shared_ptr<GameplayRandom> random = std::make_shared<GameplayRandom>(Seed);
    std::shared_ptr<Game::Game> game;
    std::shared_ptr<Game::CompleteLevelSignal> completeLevel = std::make_shared<Game::CompleteLevelSignal>();
    std::shared_ptr<Game::LoseLevelSignal> loseLevel = std::make_shared<Game::LoseLevelSignal>();
    std::shared_ptr<Game::PopDamageView::Factory> popups;
    std::shared_ptr<Game::AttackView::Factory> bullets;
    std::shared_ptr<Game::FireExplosionEffect::Factory> explosions;
    std::shared_ptr<Game::EarthWaweEffect::Factory> wawes;
    std::shared_ptr<Game::EffectsFactory> effects;
    // Not owned: the component lives on its node and goes with the scene.
    Game::PlayerGameController* hero = nullptr;
    int bulletsMade = 0;
    std::vector<Engine::Ref<Game::AttackView>> shots;

private:
    Engine::Node* _field = nullptr;
};

}  // namespace Tidewell::Testing
