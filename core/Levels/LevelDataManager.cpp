/*
 * Loads levels, manifests and tutorials from the device or built-in folder, and replaces a device
 * chain when the server holds a newer one. Public calls wrap a routine in Start, which hands back
 * a task; the routines call each other directly and write their answers through an out reference.
 * Loads run from path to text to parsed record to check, and a record that fails its check counts
 * as none. The cached variants keep answers in three maps, and a finished synchronization drops
 * the level and manifest entries of its chain.
 */
#include "core/Levels/LevelDataManager.h"

#include <array>
#include <cstdint>
#include <exception>
#include <span>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/Levels/LevelDataCheck.h"
#include "core/Levels/LevelsManifestCheck.h"
#include "core/Levels/TempStorage.h"
#include "core/Player/Player.h"
#include "core/Settings/OnlineSettings.h"
#include "core/Tutorials/TutorialDataJsonConverter.h"
#include "platform/archive/Gzip.h"
#include "platform/archive/ZipExtraction.h"
#include "platform/engine/Files.h"
#include "platform/engine/Guid.h"
#include "platform/engine/Waits.h"

namespace Tidewell::Game {

namespace {

// A damaged stream is not a missing file: it fails the load as a read error does.
std::string Gunzip(std::string_view bytes) {
    // The gzip reader takes unsigned bytes, while file and network contents travel through this
    // class as strings; the span only views them, so `bytes` must outlive the call.
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    auto text = Archive::Gunzip(std::span<const std::uint8_t>(data, bytes.size()));
    if (!text) throw std::runtime_error(text.Error());
    const auto& value = text.Value();
    return std::string(value.begin(), value.end());
}

std::string Numbered(std::string_view format, int first, int second) {
    return Engine::Log::Format(format, first, second);
}

// Parts joined with exactly one "/" between them.
std::string Join(std::string_view base, std::string_view part) {
    while (!base.empty() && base.back() == '/') base.remove_suffix(1);
    while (!part.empty() && part.front() == '/') part.remove_prefix(1);
    // No slash is put in front here, so the result stays relative. An absolute right side would
    // replace the root when std::filesystem joins the two.
    if (base.empty()) return std::string(part);
    return std::string(base) + "/" + std::string(part);
}

std::string ChainPath(std::string_view chain) { return Join(LevelDataManager::ChainDirectoryPath, chain); }

// Tells network addresses from file paths. The built-in root may be either, so both the joining of
// paths and the choice of reader depend on this.
bool IsAddress(std::string_view path) { return path.find("://") != std::string_view::npos; }

}  // namespace

// The roots and the server address are taken once, here; a later change to the settings object
// does not reach a manager that already exists.
LevelDataManager::LevelDataManager(const Player& player, std::shared_ptr<Engine::Folders> folders,
                                   Net::HttpClient& http, std::shared_ptr<OnlineSettings> online)
    : LevelDataManager(player, folders->Data(), folders->Assets().string(), http, online->LevelsServerURL) {}

LevelDataManager::LevelDataManager(const Player& player, std::filesystem::path deviceRoot, std::string builtInRoot,
                                   Net::HttpClient& http, std::string serverURL)
    : _player(player), _deviceRoot(std::move(deviceRoot)), _builtInRoot(std::move(builtInRoot)), _http(http),
      _serverURL(std::move(serverURL)) {}

LevelDataManager::~LevelDataManager() = default;

// Bridges a routine that writes to a reference and a task that carries a value. `body` is a
// parameter held in the coroutine frame, so the captures of the lambda live until the routine it
// started has finished.
template <class T, class Body>
Engine::Routine LevelDataManager::Complete(Body body, std::shared_ptr<Engine::TaskCompletionSource<T>> done) {
    try {
        // Value-initialized, so a routine that returns without writing gives a null pointer or
        // false.
        T result{};
        co_await body(result);
        done->TrySetResult(std::move(result));
    } catch (...) {
        // Catches everything, so that a caller waiting on the task gets the failure instead of
        // waiting for a result that will not come.
        done->TrySetException(std::current_exception());
    }
}

template <class T, class Body>
Engine::Task<T> LevelDataManager::Start(Body body) {
    // Shared between this call and the running routine, so the completion source lasts until the
    // routine has reported, even after this function has returned.
    auto done = std::make_shared<Engine::TaskCompletionSource<T>>();
    _routines.StartRoutine(Complete<T>(std::move(body), done));
    return done->GetTask();
}

// Loading

Engine::Task<std::shared_ptr<Level>> LevelDataManager::LoadLevelDataAsync(int level, int cohort, std::string chain,
                                                                          LevelDataSource source,
                                                                          std::shared_ptr<const LevelsManifest>) {
    return Start<std::shared_ptr<Level>>([this, level, cohort, chain = std::move(chain), source](auto& out) {
        return LoadLevelDataRoutine(level, cohort, chain, source, out);
    });
}

Engine::Routine LevelDataManager::LoadLevelDataRoutine(int level, int cohort, std::string chain, LevelDataSource source,
                                                       std::shared_ptr<Level>& out) {
    // LoadLevelDataInternal writes `out` only on success, so it is emptied here and then tested
    // after each attempt.
    out.reset();
    // Source comes before cohort. For cohort 2 and source Any the attempts are device 2, device 0,
    // built-in 2, built-in 0, so a general file on the device wins over a built-in file for the
    // cohort. Cohort 0 is its own fallback and is not tried twice. A file that fails to parse or
    // fails its check also leads to the next attempt, but an exception ends the whole search.
    if (source == LevelDataSource::DeviceLevelsStorage || source == LevelDataSource::Any) {
        co_await LoadLevelDataInternal(level, cohort, chain, LevelDataSource::DeviceLevelsStorage, out);
        if (out) co_return;
        if (cohort > 0) {
            co_await LoadLevelDataInternal(level, 0, chain, LevelDataSource::DeviceLevelsStorage, out);
            if (out) co_return;
        }
        if (source == LevelDataSource::DeviceLevelsStorage) co_return;
    }
    if (source == LevelDataSource::BuiltInLevelsStorage || source == LevelDataSource::Any) {
        co_await LoadLevelDataInternal(level, cohort, chain, LevelDataSource::BuiltInLevelsStorage, out);
        if (out) co_return;
        if (cohort > 0) co_await LoadLevelDataInternal(level, 0, chain, LevelDataSource::BuiltInLevelsStorage, out);
    }
}

// One attempt at exactly one cohort and one storage. `chain` is a reference, so the awaiting
// caller has to keep the string alive; LoadLevelDataRoutine does so with its own by-value
// parameter.
Engine::Routine LevelDataManager::LoadLevelDataInternal(int level, int cohort, const std::string& chain,
                                                        LevelDataSource source, std::shared_ptr<Level>& out) {
    const std::string chainPath = ChainPath(chain);
    const std::string path = Join(chainPath, Numbered(LevelFileName, level, cohort));
    std::optional<std::string> text;
    co_await LoadTextContentBySource(path, source, text);
    if (!text) {
        // No level either way, but an empty file, unlike a missing one, is a fault.
        if (auto empty = EmptyFile(path, source))
            Engine::Log::Error("Unable to load level {0}: {1}", empty->string(), "the file is empty");
        co_return;
    }
    auto data = ParseJSON<LevelData>(text, LevelDataJsonConverter::Settings);
    if (!data) co_return;
    // Level files come from outside: one that the battle could not play, or could win at once, is no level.
    if (auto fault = LevelDataCheck::Check(*data)) {
        Engine::Log::Error("Unable to load level {0}: {1}", path, *fault);
        co_return;
    }
    std::optional<std::string> tutorialText;
    // The tutorial comes from the same storage and cohort as the level file. A level found under
    // the fallback cohort 0 therefore gets the tutorial of cohort 0, not that of the cohort asked
    // for.
    co_await LoadTextContentBySource(Join(chainPath, Numbered(TutorialFileName, level, cohort)), source, tutorialText);
    auto tutorials = ParseJSON<std::vector<TutorialData>>(tutorialText, TutorialDataJsonConverter::Settings);
    auto loaded = std::make_shared<Level>();
    loaded->Id = level;
    loaded->Hard = false;
    // The cohort of the file that was found, which is 0 after a fallback even when the caller
    // asked for another.
    loaded->Cohort = cohort;
    loaded->Data = std::move(*data);
    // Runs on the record already moved into its final place, because the hook works on a reference
    // and its return value is not used here.
    PrepareLevelData(loaded->Data, level);
    // The cells keep their stored coordinates; PrepareTutorialData is not called during loading.
    loaded->Tutorials = tutorials ? std::move(*tutorials) : std::vector<TutorialData>{};
    // Published last, so an exception in any earlier step leaves the caller without a half-filled
    // level.
    out = std::move(loaded);
}

Engine::Task<std::shared_ptr<Level>> LevelDataManager::LoadLevelDataCachedAsync(int level, int cohort,
                                                                                std::string chain,
                                                                                LevelDataSource source) {
    return Start<std::shared_ptr<Level>>([this, level, cohort, chain = std::move(chain), source](auto& out) {
        return LoadLevelDataCachedRoutine(level, cohort, chain, source, out);
    });
}

Engine::Routine LevelDataManager::LoadLevelDataCachedRoutine(int level, int cohort, std::string chain,
                                                             LevelDataSource source, std::shared_ptr<Level>& out) {
    // The source is part of the key: the same level asked for with Any and with
    // DeviceLevelsStorage makes two entries and two instances.
    LevelKey key{level, cohort, chain, source};
    std::shared_ptr<const LevelsManifest> manifest;
    // Puts the manifest of this chain and source into its cache before the level is looked up. The
    // lookup comes after this wait, so a level stored by another routine in the meantime is
    // reused.
    co_await LoadManifestCachedRoutine(chain, source, manifest);
    if (auto cached = _levelDataCache.find(key); cached != _levelDataCache.end()) {
        out = cached->second;
        co_return;
    }
    co_await LoadLevelDataRoutine(level, cohort, chain, source, out);
    // A level that was not found is stored as null and answers later calls too. An exception skips
    // this line, so after a read error the next call tries the files again.
    _levelDataCache[key] = out;
}

Engine::Task<std::shared_ptr<const LevelsManifest>> LevelDataManager::LoadManifestAsync(std::string chain,
                                                                                        LevelDataSource source) {
    return Start<std::shared_ptr<const LevelsManifest>>(
        [this, chain = std::move(chain), source](auto& out) { return LoadManifestRoutine(chain, source, out); });
}

Engine::Task<std::shared_ptr<const LevelsManifest>> LevelDataManager::LoadManifestCachedAsync(std::string chain,
                                                                                              LevelDataSource source) {
    return Start<std::shared_ptr<const LevelsManifest>>(
        [this, chain = std::move(chain), source](auto& out) { return LoadManifestCachedRoutine(chain, source, out); });
}

Engine::Task<std::shared_ptr<const LevelsManifest>> LevelDataManager::LoadRemoteManifestAsync(std::string chain) {
    return Start<std::shared_ptr<const LevelsManifest>>(
        [this, chain = std::move(chain)](auto& out) { return LoadRemoteManifestRoutine(chain, out); });
}

Engine::Task<std::shared_ptr<const LevelsManifest>> LevelDataManager::LoadRemoteManifestCachedAsync(std::string chain) {
    return Start<std::shared_ptr<const LevelsManifest>>(
        [this, chain = std::move(chain)](auto& out) { return LoadRemoteManifestCachedRoutine(chain, out); });
}

Engine::Routine LevelDataManager::LoadManifestRoutine(std::string chain, LevelDataSource source,
                                                      std::shared_ptr<const LevelsManifest>& out) {
    std::optional<std::string> text;
    const std::string path = Join(ChainPath(chain), ManifestFileName);
    // With Any, the step from device to built-in depends only on whether text was found. A device
    // manifest that has text but is rejected below gives none, and the built-in one is not tried,
    // unlike with levels.
    co_await LoadTextContentBySource(path, source, text);
    out = CheckedManifest(ParseJSON<LevelsManifest>(text, LevelsManifestJsonConverter::Settings), path);
}

Engine::Routine LevelDataManager::LoadManifestCachedRoutine(std::string chain, LevelDataSource source,
                                                            std::shared_ptr<const LevelsManifest>& out) {
    ManifestKey key{chain, source};
    if (auto cached = _manifestCache.find(key); cached != _manifestCache.end()) {
        out = cached->second;
        co_return;
    }
    co_await LoadManifestRoutine(chain, source, out);
    // Stored under the source asked for, not the one that supplied the text. No iterator from the
    // search above is kept across the wait, since other routines may change the map meanwhile.
    _manifestCache[key] = out;
}

Engine::Routine LevelDataManager::LoadRemoteManifestRoutine(std::string chain,
                                                            std::shared_ptr<const LevelsManifest>& out) {
    out.reset();
    // Without a server address there is nothing to ask, and `out` stays null just as after a
    // failed request.
    if (!ServerConfigured()) co_return;
    std::optional<std::string> text;
    const std::string address = RemoteAddress(chain, ManifestFileName);
    co_await LoadAnySourceTextContent(address, text);
    out = CheckedManifest(ParseJSON<LevelsManifest>(text, LevelsManifestJsonConverter::Settings), address);
}

// Common gate for local and remote manifests: unparsed and faulty ones both become null, so
// callers have a single case to handle. `where` serves only the log line.
std::shared_ptr<const LevelsManifest> LevelDataManager::CheckedManifest(std::optional<LevelsManifest> manifest,
                                                                        const std::string& where) {
    if (!manifest) return nullptr;
    if (auto fault = LevelsManifestCheck::Check(*manifest)) {
        Engine::Log::Error("Unable to load manifest {0}: {1}", where, *fault);
        return nullptr;
    }
    return std::make_shared<const LevelsManifest>(std::move(*manifest));
}

bool LevelDataManager::ServerConfigured() {
    if (!_serverURL.empty()) return true;
    // Not a failure: a build without a content server plays its built-in chains.
    if (!_unconfiguredReported)
        Engine::Log::Info("The content server's address is not configured: the levels are not synchronized");
    // Keeps the notice to one line per manager, however often a manifest or a synchronization is
    // asked for.
    _unconfiguredReported = true;
    return false;
}

Engine::Routine LevelDataManager::LoadRemoteManifestCachedRoutine(std::string chain,
                                                                  std::shared_ptr<const LevelsManifest>& out) {
    if (auto cached = _remoteManifestCache.find(chain); cached != _remoteManifestCache.end()) {
        out = cached->second;
        co_return;
    }
    co_await LoadRemoteManifestRoutine(chain, out);
    // A failed request is stored as null as well. SyncRoutine reads through this cache, so it gets
    // the same answer until ClearCache runs.
    _remoteManifestCache[chain] = out;
}

// `path` is relative to both roots, so one path serves either storage. A file with no text counts
// as missing: with Any, an empty device file gives way to the built-in one.
Engine::Routine LevelDataManager::LoadTextContentBySource(std::string path, LevelDataSource source,
                                                          std::optional<std::string>& out) {
    out.reset();
    if (source == LevelDataSource::DeviceLevelsStorage || source == LevelDataSource::Any) {
        co_await LoadAnySourceTextContent((_deviceRoot / path).string(), out);
        if (out && !out->empty()) co_return;
        out.reset();
        if (source == LevelDataSource::DeviceLevelsStorage) co_return;
    }
    if (source == LevelDataSource::BuiltInLevelsStorage || source == LevelDataSource::Any) {
        // An address is joined as text, because std::filesystem would insert the platform's own
        // separator, a backslash on Windows.
        const std::string builtIn =
            IsAddress(_builtInRoot) ? Join(_builtInRoot, path) : (std::filesystem::path(_builtInRoot) / path).string();
        co_await LoadAnySourceTextContent(builtIn, out);
        if (out && out->empty()) out.reset();
    }
}

Engine::Routine LevelDataManager::LoadAnySourceTextContent(std::string path, std::optional<std::string>& out) {
    out.reset();
    const bool network = IsAddress(path);
    // Searched anywhere in the path, not just at its end, so a compressed file is still recognized
    // when something follows the name.
    if (path.find(".gzx") != std::string::npos) {
        std::optional<std::string> bytes;
        if (network) {
            co_await LoadFileUsingNetwork(path, bytes);
        } else {
            bytes = ReadBinaryFileInDeviceFileSystem(path);
        }
        // An empty file is treated as absent here; passed on to Gunzip it could end the load with
        // an exception instead of letting the next source be tried.
        if (!bytes || bytes->empty()) co_return;
        out = Gunzip(*bytes);
        co_return;
    }
    if (network) {
        co_await LoadFileUsingNetwork(path, out);
    } else {
        out = ReadTextFileInDeviceFileSystem(path);
    }
}

// Failures are logged and leave `out` empty, without an exception. A network error therefore looks
// like a missing file to the callers, whereas a device file that cannot be read throws.
Engine::Routine LevelDataManager::LoadFileUsingNetwork(std::string url, std::optional<std::string>& out) {
    out.reset();
    Net::RequestOptions options;
    options.TimeoutSeconds = NetworkReadTimeoutSeconds;
    options.ConnectTimeoutSeconds = NetworkReadTimeoutSeconds;
    // Filled by the callback and polled once a frame below. It is declared before the request, so
    // it is destroyed after it.
    std::optional<Net::Response> reply;
    Net::Request request = _http.Get(url, options, [&reply](Net::Response&& response) { reply = std::move(response); });
    while (!reply) co_await Engine::WaitFrame{};
    if (!reply->Succeeded()) {
        // The transport's own text is preferred; a reply that has none, such as a plain 404, is
        // logged as "HTTP status 404".
        Engine::Log::Error("Unable load file {0}: {1}", url,
                           reply->Error.empty() ? "HTTP status " + std::to_string(reply->Status) : reply->Error);
        co_return;
    }
    out = std::move(reply->Body);
}

// Tells a file of zero bytes from a missing one, which LoadTextContentBySource reports alike. Any
// gives none, since it does not name a single file, and so does a built-in root that is an
// address.
std::optional<std::filesystem::path> LevelDataManager::EmptyFile(const std::string& path,
                                                                 LevelDataSource source) const {
    std::filesystem::path file;
    if (source == LevelDataSource::DeviceLevelsStorage) file = _deviceRoot / path;
    else if (source == LevelDataSource::BuiltInLevelsStorage && !IsAddress(_builtInRoot))
        file = std::filesystem::path(_builtInRoot) / path;
    else return std::nullopt;
    // The error_code overloads report through `error`, so a missing or unreadable file gives none
    // here rather than an exception.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) || std::filesystem::file_size(file, error) != 0 || error)
        return std::nullopt;
    return file;
}

std::optional<std::string> LevelDataManager::ReadTextFileInDeviceFileSystem(const std::filesystem::path& path) {
    if (!Engine::Files::FileExists(path)) return std::nullopt;
    auto text = Engine::Files::ReadText(path);
    // The file exists but cannot be read. Throwing keeps this apart from a missing file, which
    // would quietly lead on to the next source.
    if (!text) throw std::runtime_error(text.Error());
    return std::move(text).Value();
}

std::optional<std::string> LevelDataManager::ReadBinaryFileInDeviceFileSystem(const std::filesystem::path& path) {
    if (!Engine::Files::FileExists(path)) return std::nullopt;
    auto bytes = Engine::Files::ReadBytes(path);
    if (!bytes) throw std::runtime_error(bytes.Error());
    const auto& value = bytes.Value();
    return std::string(value.begin(), value.end());
}

// Hooks and conversions

LevelData& LevelDataManager::PrepareLevelData(LevelData& levelData, int) { return levelData; }

LevelData& LevelDataManager::ShuffleLevelData(LevelData& levelData, int) { return levelData; }

// Converts in place and keeps no mark of having done so, so it must run once per record. With
// height 8, cell (0, 0) becomes (1, 8); a second run would move it on to (2, 0).
TutorialData& LevelDataManager::PrepareTutorialData(int height, TutorialData& tutorialData) {
    if (!tutorialData.Options) return tutorialData;
    auto& options = *tutorialData.Options;
    const auto convert = [height](Render::Vector2Int cell) { return Render::Vector2Int{cell.x + 1, height - cell.y}; };
    const auto convertAll = [&](std::optional<std::vector<Render::Vector2Int>>& cells) {
        // An absent list stays absent and does not turn into an empty one.
        if (!cells) return;
        std::vector<Render::Vector2Int> converted;
        converted.reserve(cells->size());
        for (const auto cell : *cells) converted.push_back(convert(cell));
        cells = std::move(converted);
    };
    convertAll(options.Hint);
    convertAll(options.ActiveSlots);
    convertAll(options.LightedSlots);
    if (options.SlotPointer) options.SlotPointer = convert(*options.SlotPointer);
    if (options.SlotPointerExtended) {
        for (auto& pointer : *options.SlotPointerExtended) pointer.SlotPointer = convert(pointer.SlotPointer);
    }
    return tutorialData;
}

bool LevelDataManager::ShouldForceColor(const LevelData&, int level) const { return level == _player.Level; }

// Lists the indices whose weight is above 0, in order: weights 0, 2.5 and 1 give 1 and 2. The size
// of a weight plays no part, and the result is empty when none is positive.
std::vector<int> LevelDataManager::GeneratePicks(const std::vector<float>& weights) {
    std::vector<int> picks;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) picks.push_back(static_cast<int>(i));
    }
    return picks;
}

// Levels and manifests already handed out stay alive through their shared pointers; later cached
// loads create new instances.
void LevelDataManager::ClearCache() {
    _levelDataCache.clear();
    _manifestCache.clear();
    _remoteManifestCache.clear();
}

// Chains

bool LevelDataManager::IsValidChainName(std::string_view chain) {
    if (chain.empty()) return false;
    // With dots, slashes and colons all refused, a valid name is exactly one folder below the
    // levels folder: "main_2" passes, "../main" does not. The ranges are spelled out so that the
    // answer does not depend on the locale.
    for (const char c : chain) {
        const bool allowed =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

std::string LevelDataManager::RemoteAddress(std::string_view chain, std::string_view fileName) const {
    // Join leaves one slash between the parts, so a server address with or without a closing slash
    // gives the same result.
    return Join(Join(_serverURL, chain), fileName);
}

std::filesystem::path LevelDataManager::LevelsFolder() const { return _deviceRoot / ChainDirectoryPath; }

bool LevelDataManager::DeleteLevelsChainsExceptActual(const std::string& chain) {
    Engine::Log::Info("Deleting old levels chains...");
    try {
        // Nothing is deleted on behalf of a name that could not be the chain's own folder.
        if (!IsValidChainName(chain)) throw std::invalid_argument("\"" + chain + "\" is not a levels chain name");
        const auto folder = LevelsFolder();
        // With no levels folder there is nothing to delete, which counts as success.
        if (!Engine::Files::FolderExists(folder)) return true;
        auto names = Engine::Files::ListFolders(folder);
        if (!names) throw std::runtime_error(names.Error());
        // Goes by name alone, so it also removes temporary folders left by synchronizations. For
        // the same reason it must not run while one is in progress, whose folder has a generated
        // name.
        for (const auto& name : names.Value()) {
            if (name == chain) continue;
            Engine::Log::Info("Delete {0} levels chain", name);
            // The first failure ends the loop and gives false; folders deleted before it stay
            // deleted.
            if (auto deleted = Engine::Files::DeleteFolder(folder / name); !deleted)
                throw std::runtime_error(deleted.Error());
        }
        return true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to delete old levels chains: {0}", e.what());
        return false;
    }
}

namespace {

// A manifest's bundle name part: refused when it could name another path on the server or on the device.
void CheckBundleNamePart(std::string_view part, std::string_view what, bool mayBeEmpty) {
    // The part ends up in both an address and a file path, so separators of either kind are
    // refused. ".." is refused anywhere, even inside "a..b". An empty prefix is fine, but an empty
    // key is not.
    const bool refused = (!mayBeEmpty && part.empty()) || part.find('/') != std::string_view::npos ||
                         part.find('\\') != std::string_view::npos || part.find("..") != std::string_view::npos ||
                         part.find('\0') != std::string_view::npos;
    if (!refused) return;
    std::string shown;
    // A null character is spelled out, because the message is later read through what(), a C
    // string that would end there.
    for (const char c : part) shown += c == '\0' ? std::string("\\0") : std::string(1, c);
    throw std::runtime_error("Refused bundle " + std::string(what) + " \"" + shown + "\"");
}

std::string PercentEncoded(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Made unsigned first: a byte above 127 could be negative as a char, and the shift below
        // would then index outside the digit table.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            encoded += c;
        } else {
            // Works byte by byte, so a space becomes %20 and a two-byte UTF-8 letter becomes two
            // such groups.
            encoded += '%';
            encoded += digits[u >> 4U];
            encoded += digits[u & 0x0FU];
        }
    }
    return encoded;
}

}  // namespace

Engine::Task<bool> LevelDataManager::SyncLevelsWithRemoteAsync(std::string chain) {
    return Start<bool>([this, chain = std::move(chain)](bool& out) { return SyncRoutine(chain, out); });
}

// Gives true in two cases: the local chain is already current, or the new one is in place. The new
// chain is built in a temporary folder and swapped in at the end, so a failed download or
// unpacking leaves the old chain as it was.
Engine::Routine LevelDataManager::SyncRoutine(std::string chain, bool& out) {
    out = false;
    // Declared outside the try block, so the handler below can still clean up the temporary
    // folder.
    std::optional<TempStorage> temp;
    try {
        Engine::Log::Info("Levels synchronization started...");
        Engine::Log::Info("Loading local manifest file");
        if (!IsValidChainName(chain)) throw std::invalid_argument("\"" + chain + "\" is not a levels chain name");
        std::shared_ptr<const LevelsManifest> local;
        // Any lets the built-in manifest stand in when the device has none, so a chain shipped
        // with the build is not downloaded again at the same version.
        co_await LoadManifestCachedRoutine(chain, LevelDataSource::Any, local);
        if (!local) Engine::Log::Warning("Unable to load local manifest, ignore it");

        Engine::Log::Info("Loading remote manifest file");
        if (!ServerConfigured()) co_return;
        std::shared_ptr<const LevelsManifest> remote;
        co_await LoadRemoteManifestCachedRoutine(chain, remote);
        if (!remote) {
            Engine::Log::Error("Unable to load remote manifest");
            co_return;
        }
        // Only a strictly newer remote stamp goes on: 100 against 100 stops here with true, 101
        // against 100 downloads. Without a local manifest the download goes ahead whatever the
        // stamp.
        if (local && remote->Time <= local->Time) {
            Engine::Log::Info("The levels are relevant. Synchronization is not needed");
            out = true;
            co_return;
        }
        // Every name is checked before anything is written.
        CheckBundleNamePart(remote->BundlePrefix, "prefix", true);
        for (const auto& [key, hash] : remote->BundleHashes) CheckBundleNamePart(key, "key", false);

        // Placed next to the chain folders, so the final move stays within one parent folder. The
        // generated name keeps it apart from the chain's own folder.
        const auto tempFolder = LevelsFolder() / Engine::Guid::New().ToString();
        Engine::Log::Info("Create temporary directory {0}", tempFolder.string());
        temp.emplace(tempFolder, true);
        for (const auto& [key, hash] : remote->BundleHashes) {
            // BundleFileName, built by hand: the log formatter would shorten long names.
            const std::string fileName = remote->BundlePrefix + key + ".zip";
            // The name is encoded for the address and used as it stands for the file. The stamp at
            // the end gives each manifest version its own address, so a cache keyed by address
            // does not answer with an older bundle.
            const std::string address =
                RemoteAddress(chain, PercentEncoded(remote->BundlePrefix) + PercentEncoded(key) + ".zip") + "?" +
                std::to_string(remote->Time);
            const auto filePath = tempFolder / fileName;
            Engine::Log::Info("Downloading {0}", address);
            bool downloaded = false;
            co_await DownloadRoutine(address, filePath, downloaded);
            if (!downloaded) {
                temp->Dispose();
                co_return;
            }
            Engine::Log::Info("Unpacking {0}", fileName);
            bool unpacked = false;
            // The bundles are unpacked one after another into the same folder, which becomes the
            // chain folder as a whole.
            co_await UnpackRoutine(filePath, tempFolder, unpacked);
            if (!unpacked) {
                temp->Dispose();
                co_return;
            }
            Engine::Log::Info("Removing {0}", fileName);
            // The archive has to go before the move, or it would end up among the level files.
            if (auto removed = Engine::Files::DeleteFile(filePath); !removed) throw std::runtime_error(removed.Error());
        }
        Engine::Log::Info("Writing manifest file");
        // Written once all bundles are unpacked, so the folder does not claim the new version
        // before its files are there.
        StoreManifestInFile(*remote, tempFolder / ManifestFileName);

        const auto chainFolder = LevelsFolder() / chain;
        Engine::Log::Info("Cleaning old chain directory");
        // The old chain stays untouched up to this point; the downloads, the unpacking and the
        // manifest are all done before it is given up.
        if (auto deleted = Engine::Files::DeleteFolder(chainFolder); !deleted)
            throw std::runtime_error(deleted.Error());
        Engine::Log::Info("Moving temporary chain directory");
        if (auto moved = Engine::Files::Move(tempFolder, chainFolder); !moved) throw std::runtime_error(moved.Error());
        temp->Dispose();
        temp.reset();
        // What was read of this chain before is out of date now.
        ForgetChain(chain);
        Engine::Log::Info("Levels synchronization finished");
        out = true;
    } catch (const std::exception& e) {
        Engine::Log::Error("Unable to synchronize levels chain: {0}", e.what());
        try {
            // Has its own try block, so a failed cleanup is logged and does not escape from the
            // handler.
            if (temp) temp->Dispose();
        } catch (const std::exception& cleanup) {
            Engine::Log::Error("Unable to synchronize levels chain: {0}", cleanup.what());
        }
        try {
            // Wraps the exception being handled, which is the original one again now that the
            // cleanup handler has ended. The log thus gets both the general message and its cause.
            std::throw_with_nested(std::runtime_error("Unable to synchronize levels chain"));
        } catch (const std::exception& wrapped) {
            Engine::Log::Exception(wrapped);
        }
        out = false;
    }
}

void LevelDataManager::ForgetChain(const std::string& chain) {
    // The index is the chain's place in the key (level, cohort, chain, source) and has to follow
    // any reordering. Entries go for all levels, cohorts and sources; the remote manifest stays,
    // as it describes the version just installed.
    std::erase_if(_levelDataCache, [&](const auto& entry) { return std::get<2>(entry.first) == chain; });
    std::erase_if(_manifestCache, [&](const auto& entry) { return std::get<0>(entry.first) == chain; });
}

Engine::Task<bool> LevelDataManager::DownloadLevelsBundle(std::string bundleFileURL,
                                                          std::filesystem::path bundleFilePath) {
    return Start<bool>([this, url = std::move(bundleFileURL), file = std::move(bundleFilePath)](bool& out) {
        return DownloadRoutine(url, file, out);
    });
}

// Used by SyncRoutine and DownloadLevelsBundle alike. It reports failure through `out` without
// logging or throwing, so the caller decides what follows.
Engine::Routine LevelDataManager::DownloadRoutine(std::string url, std::filesystem::path file, bool& out) {
    out = false;
    Net::RequestOptions options;
    options.ConnectTimeoutSeconds = Bundles.ConnectTimeoutSeconds;
    options.TimeoutSeconds = Bundles.TimeoutSeconds;
    options.MaxResponseBytes = Bundles.MaxBytes;
    // Names the file meant to receive the body, which UnpackRoutine then opens by its path. The
    // size and time limits come from Bundles, apart from the shorter-lived text requests.
    options.BodyFile = file;
    std::optional<Net::Response> reply;
    Net::Request request = _http.Get(url, options, [&reply](Net::Response&& response) { reply = std::move(response); });
    while (!reply) co_await Engine::WaitFrame{};
    out = reply->Succeeded();
}

Engine::Task<bool> LevelDataManager::UnpackLevelsBundleFile(std::filesystem::path bundleFilePath,
                                                            std::filesystem::path targetDirectoryPath) {
    return Start<bool>([this, bundle = std::move(bundleFilePath), folder = std::move(targetDirectoryPath)](bool& out) {
        return UnpackRoutine(bundle, folder, out);
    });
}

Engine::Routine LevelDataManager::UnpackRoutine(std::filesystem::path bundle, std::filesystem::path folder, bool& out) {
    out = false;
    // Off the frame thread; a routine stopped while it waits (the manager ending) stops the worker first.
    Archive::ZipExtraction extraction(bundle, folder);
    // `extraction` lives in this coroutine's frame, so it lasts across the wait. A failure is
    // logged and returned as false, and SyncRoutine then disposes of its folder.
    const Archive::Status status = co_await extraction.Done();
    if (!status) Engine::Log::Error("Unable to unpack {0}: {1}", bundle.filename().string(), status.Error());
    out = status.Ok();
}

void LevelDataManager::StoreManifestInFile(const LevelsManifest& manifest,
                                           const std::filesystem::path& targetFilePath) {
    // Uses the same naming settings as LoadManifestRoutine, so the stored file can be read back. A
    // failed write throws, which SyncRoutine catches before the old chain is touched.
    const auto status =
        Engine::Files::WriteAtomic(targetFilePath, Json::Write(manifest, LevelsManifestJsonConverter::Settings));
    if (!status) throw std::runtime_error(status.Error());
}

}  // namespace Tidewell::Game
