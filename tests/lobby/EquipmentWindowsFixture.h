/*
 * Prepares a scene in which equipment windows can open, and gives tests short ways to look at the
 * result. InstallScene adds the bindings, and SetUp then resolves the player and signals from that
 * same container and subscribes the recorders. Tests change the shared player, push a window and
 * read the scene tree by path. For saved data they read the stored text back into a second player,
 * so what is in memory can't hide a save that didn't happen.
 */
#pragma once
// The lobby's windows over the real application on virtual time: the window factory, the lobby's item view
// factory, the layout loader for copies and the lobby's EquipItemSignal, with the project's own profile
// (saved for real on every SavePlayerProfileSignal). Saves, equip notices, coin updates and window pushes
// are recorded in the order they came.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Items/InventoryItemView.h"
#include "core/Player/EquipmentInventoryItem.h"
#include "core/Player/Player.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "core/Player/SavePlayerProfileSignal.h"
#include "core/Signals/ProjectSignals.h"
#include "core/Time/IRealTime.h"
#include "core/Windows/WindowSignals.h"
#include "lobby/LobbySignals.h"
#include "lobby/Scene/MonoLobbyInstaller.h"
#include "platform/engine/ConnectionSet.h"
#include "platform/engine/Node.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/ProjectContext.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/core/WindowSceneFixture.h"

namespace Tidewell::Testing {

// Full paths from the scene's root, as Find takes them. They are inline so that every test file
// including this header shares one definition.
inline const std::string StatWindow = "/UI/WindowsManager/PlayerStatWindow";
inline const std::string InventoryWindow = "/UI/WindowsManager/PlayerInventoryWindow";
inline const std::string UpgradeWindow = "/UI/WindowsManager/UpgradePlayerWindow";

// Both names are the same and the stats other than attack damage keep their defaults. A test sets
// on the returned item whatever else it needs.
inline EquipmentInventoryItem Item(const std::string& name, InventoryItemType type, float attackDamage,
                                   bool worn = false, ItemRare rare = ItemRare::common) {
    EquipmentInventoryItem item;
    item.ItemFullName = name;
    item.ItemViewName = name;
    item.Type = type;
    item.Rare = rare;
    item.AttackDamage = attackDamage;
    item.IsEquipped = worn;
    return item;
}

class EquipmentWindowsFixture : public WindowSceneFixture {
protected:
    void InstallScene(Inject::Container& container, Engine::Scene& scene) override {
        // The loader belongs to the fixture, so the container gets it without ownership and won't
        // destroy it.
        container.BindInstance(Inject::Unowned(*loader));
        // SetUp resolves this signal to record it, so it has to be declared before that.
        container.DeclareSignal<Meta::EquipItemSignal>();
        container.BindInstance(std::make_shared<Meta::InventoryItemView::Factory>(
            container, *loader, scene, Meta::MonoLobbyInstaller::DefaultSettings().InventoryItemViewPrefab, ""));
    }

    void SetUp() override {
        WindowSceneFixture::SetUp();
        Inject::Container& scene = Scene();
        // The application's own player, not a copy: what a test changes here is what the windows
        // read.
        player = scene.Resolve<Player>();
        // Saves, equips and coin updates go into one list, so a test can check their order against
        // each other, for example "equip" before "save".
        _records.Add(scene.Resolve<SavePlayerProfileSignal>()->Subscribe([this] { events.push_back("save"); }));
        _records.Add(scene.Resolve<Meta::EquipItemSignal>()->Subscribe([this] { events.push_back("equip"); }));
        _records.Add(scene.Resolve<HardCurrencyUpdateSignal>()->Subscribe(
            [this](int coins) { events.push_back("coins " + std::to_string(coins)); }));
        _records.Add(scene.Resolve<PushWindowSignal>()->Subscribe(
            [this](WindowTypeKey type, const std::shared_ptr<WindowOptions>& options) {
                pushes.push_back({type.Name(), options});
            },
            100));
    }

    void TearDown() override {
        // The handlers write into this object's lists, so they are disconnected before the base
        // takes the application down.
        _records.Clear();
        WindowSceneFixture::TearDown();
    }

    // Gives null for an unknown path, which Active treats as not active. Text, Sprite and
    // Interactable use the node directly and need it to exist.
    Engine::Node* Find(const std::string& path) { return app->GetRuntime().Scenes().Find(path); }
    bool Active(const std::string& path) {
        Engine::Node* node = Find(path);
        return node != nullptr && node->ActiveInHierarchy();
    }
    std::string Text(const std::string& path) { return Find(path)->GetComponent<UI::Label>()->Text(); }
    std::string Sprite(const std::string& path) {
        return Find(path)->GetComponent<UI::Image>()->SpriteSetting().Name();
    }
    bool Interactable(const std::string& path) { return Find(path)->GetComponent<UI::Button>()->Interactable(); }

    // The profile as it was saved last; none when the stored text is no profile.
    std::unique_ptr<Player> Stored() {
        const std::string text =
            Scene().Resolve<Engine::PreferenceStore>()->GetString(PreferencesPlayerRepository::StateKey);
        // Built on the live player's settings and clock but filled from the stored text alone. The
        // messages collected while reading are dropped; a failed read shows only as null.
        auto stored = std::make_unique<Player>(player->Settings(), *Scene().Resolve<IRealTime>());
        std::vector<std::string> errors;
        if (!PreferencesPlayerRepository::ReadUserState(text, *stored, errors)) return nullptr;
        return stored;
    }
    // An empty list can mean a profile without items or no readable profile. Call Stored where the
    // difference matters.
    std::vector<EquipmentInventoryItem> StoredEquipment() {
        auto state = Stored();
        return state ? state->Equipment : std::vector<EquipmentInventoryItem>{};
    }

    // Holds the options by shared pointer, so they can still be examined after the window that got
    // them has closed.
    struct PushRecord {
        std::string type;
        std::shared_ptr<WindowOptions> options;
    };

    std::shared_ptr<Player> player;
    std::vector<std::string> events;
    std::vector<PushRecord> pushes;

private:
    // Keeps the recorders connected for the whole test.
    Engine::ConnectionSet _records;
};

}  // namespace Tidewell::Testing
