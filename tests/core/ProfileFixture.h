#pragma once
// One device for the profile tests: a data folder with its preference store, the settings of a new
// profile, a clock set by hand, the backend client, and the repository over them. Reopen() is the next run.
#include <filesystem>
#include <memory>
#include <string>

#include "core/Player/Player.h"
#include "core/Player/PreferencesPlayerRepository.h"
#include "core/Settings/ApplicationSettings.h"
#include "core/Settings/OnlineSettings.h"
#include "online/Server.h"
#include "platform/engine/Device.h"
#include "platform/engine/PreferenceStore.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "tests/core/ProfileClock.h"
#include "tests/support/TempFolder.h"

namespace Tidewell::Testing {

inline ApplicationSettings ProfileSettings() {
    ApplicationSettings settings;
    settings.MaxHealth = 5;
    settings.HealthRepairTimeout = 1800;
    settings.InitialHardCurrency = 120;
    settings.InitialBoosterAmount = 2;
    settings.InitialInfinityLivesTime = 3600;
    settings.InitialMovesAmount = 4;
    settings.InitialLeague = 3;
    settings.MovesPerChest = 30;
    settings.LivesPrice = 100;
    settings.MovesChestReward.emplace_back().HardCurrency = 5;
    settings.DailyBonuses.emplace_back().Id = 1;
    settings.DefaultPlayerFirstNames = {"Brave", "Quick"};
    settings.DefaultPlayerLastNames = {"Otter", "Heron"};
    settings.Stats.Armor.Value = 2;
    settings.Stats.Armor.UpgradeModifler = 1;
    settings.Stats.Resists[Elements::Fire] = 0.5f;
    settings.FireBook.Arson.Value = 7;
    return settings;
}

class ProfileDevice {
public:
    ProfileDevice() { Reopen(); }

    // A new run on the same device: the store read again from its file, a new repository.
    void Reopen() {
        repository.reset();
        preferences =
            std::make_unique<Engine::PreferenceStore>(folder.Path() / Engine::PreferenceStore::DefaultFileName);
        repository =
            std::make_unique<PreferencesPlayerRepository>(settings, online, clock, server, *preferences, device);
    }

    // Loads a new Player of this run; the load must complete without waiting.
    std::unique_ptr<Player> Load() {
        auto player = std::make_unique<Player>(settings, clock);
        auto task = repository->LoadPlayerAsync(*player);
        if (!task.IsCompleted()) throw std::runtime_error("the load waits");
        task.Result();
        return player;
    }
    void Save(Player& player) {
        auto task = repository->SavePlayerAsync(player);
        if (!task.IsCompleted()) throw std::runtime_error("the save waits");
        task.Result();
    }
    std::string Stored() const { return preferences->GetString(PreferencesPlayerRepository::StateKey); }

    TestKit::TempFolder folder{"profile"};
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    ApplicationSettings settings = ProfileSettings();
    ProfileClock clock;
    Net::HttpClient http;
    OnlineSettings online = [] {
        OnlineSettings access;
        access.DeveloperAccessName = "ABCDEFG";
        return access;
    }();
    MobileServices::Server server{http, online};
    Engine::Device device{folder.Path(), "1.0.0", "com.tidewell.test"};
    std::unique_ptr<Engine::PreferenceStore> preferences;
    std::unique_ptr<PreferencesPlayerRepository> repository;
};

}  // namespace Tidewell::Testing
