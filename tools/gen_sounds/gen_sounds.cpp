// Writes a placeholder WAV file for every sound id of the sounds settings, into the sound group of the part
// of the game that plays it:
//     tidewell_gen_sounds <config>/Config/Sounds.json <assets>/Sounds
// makes <assets>/Sounds/Common, Game and Lobby. A file whose bytes would not change is left alone, and WAV
// files of ids no longer listed (or moved to another group) are removed, so the groups hold exactly the ids.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/Tone.h"
#include "platform/engine/Files.h"

namespace {

namespace fs = std::filesystem;

// The lobby's windows, map, hub and lobby-only live-event views.
const std::set<std::string, std::less<>> LobbySounds{
    "lobby_music_01",       "map_music_01",       "waterfall_sound", "lobby_sound",    "game_enter_music",
    "daily_bonus_music",    "screen_swipe",       "live_appear",     "live_disappear", "daily_bonus_add",
    "daily_bonus_get",      "daily_bonus_tap",    "flight_level",    "buoy_tap",       "Move",
    "Moneybox_Coin_Appear", "Chase_Start_Jingle",
};

// Windows, buttons, stores, rewards and tutorial prompts that both scenes show.
const std::set<std::string, std::less<>> CommonSounds{
    "open_window",         "close_window",       "tap_menu",     "tap_gameplay", "Button",
    "click_on_button",     "open_bank",          "buy_bank",     "buy_any_item", "accrual_money",
    "win_money",           "crys_currency_flow", "goal_tooltip", "Moneybox_Buy", "Chase_Element_Appear",
    "Chase_Reward_Appear",
};

// Everything else is played by the level: the board, its pieces, the battle and the level's windows.
std::string GroupOf(std::string_view id) {
    if (LobbySounds.contains(id)) return "Lobby";
    if (CommonSounds.contains(id)) return "Common";
    return "Game";
}

// Music and ambience loop for a few seconds; jingles count as music.
Sound::ToneKind KindOf(std::string_view id) {
    const bool music = id.find("music") != std::string_view::npos || id.find("jingle") != std::string_view::npos ||
                       id.find("Jingle") != std::string_view::npos || id == "waterfall_sound" || id == "lobby_sound";
    return music ? Sound::ToneKind::Music : Sound::ToneKind::Effect;
}

bool SameBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    auto existing = Engine::Files::ReadBytes(file);
    return existing && existing.Value() == bytes;
}

int Fail(const std::string& message) {
    std::fprintf(stderr, "gen_sounds: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: tidewell_gen_sounds <Sounds.json> <output Sounds folder>");
    const fs::path settingsFile = argv[1];
    const fs::path output = argv[2];

    auto text = Engine::Files::ReadText(settingsFile);
    if (!text) return Fail(text.Error());
    std::vector<std::string> ids;
    try {
        const auto settings = nlohmann::json::parse(text.Value());
        for (const auto& sound : settings.at("Sounds")) ids.push_back(sound.at("SoundId").get<std::string>());
    } catch (const nlohmann::json::exception& e) {
        return Fail(settingsFile.string() + ": " + e.what());
    }

    std::map<std::string, std::set<std::string>> written;  // group -> file names
    for (const char* group : {"Common", "Game", "Lobby"}) {
        written[group];
        if (auto status = Engine::Files::CreateFolder(output / group); !status) return Fail(status.Error());
    }
    std::size_t changed = 0, totalBytes = 0;
    for (const auto& id : ids) {
        if (id.empty() || id.find_first_of("/\\") != std::string::npos || id.starts_with("."))
            return Fail("not a usable sound id: \"" + id + "\"");
        const std::string group = GroupOf(id);
        const std::string name = id + ".wav";
        if (!written[group].insert(name).second) continue;  // listed twice
        // In the format the device opens with, so loading a clip copies it instead of resampling it.
        Sound::Tone tone = Sound::Tone::ForName(id, KindOf(id));
        tone.SampleRate = Sound::AudioDevice::OutputFrequency;
        tone.Channels = Sound::AudioDevice::OutputChannels;
        const auto bytes = tone.ToWav();
        totalBytes += bytes.size();
        const fs::path file = output / group / name;
        if (SameBytes(file, bytes)) continue;
        if (auto status = Engine::Files::WriteAtomic(file, std::span<const std::uint8_t>(bytes)); !status)
            return Fail(status.Error());
        ++changed;
    }
    std::size_t removed = 0;
    for (const auto& [group, names] : written) {
        auto files = Engine::Files::ListFiles(output / group);
        if (!files) return Fail(files.Error());
        for (const auto& name : files.Value()) {
            if (fs::path(name).extension() != ".wav" || names.contains(name)) continue;
            if (auto status = Engine::Files::DeleteFile(output / group / name); !status) return Fail(status.Error());
            ++removed;
        }
    }
    std::printf("gen_sounds: %zu sounds (%zu KB), %zu written, %zu removed\n", ids.size(), totalBytes / 1024, changed,
                removed);
    return 0;
}
