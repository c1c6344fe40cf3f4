/*
 * Checks how the localisation service picks a language, loads its catalog and tells its listeners.
 * A stored choice comes before the device's language; the code then goes through the aliases and
 * the configured locales, and the result is stored for the next run. The loaded catalog and the
 * event are static, shared by whatever runs in the process, so the state is reset before and after
 * each test. Text components made before a load wait for the event, and later ones translate on
 * their first frame. The last test covers the start order in the container.
 */
#include "core/Localization/LocalizationService.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "core/Localization/ITextLabel.h"
#include "core/Localization/LocalizationServiceInstaller.h"
#include "core/Localization/LocalizedText.h"
#include "core/Localization/T.h"
#include "platform/engine/Log.h"
#include "platform/engine/Node.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/inject/Container.h"

namespace Tidewell::Localization {
namespace {

namespace fs = std::filesystem;

// The label of the interface toolkit, as far as localisation sees it.
class TestLabel final : public Engine::Component, public ITextLabel {
public:
    explicit TestLabel(std::string text) : _text(std::move(text)) {}
    std::string GetText() const override { return _text; }
    void SetText(std::string text) override {
        _text = std::move(text);
        ++Sets;
    }
    // The constructor's text is not counted, so 0 means that nothing has written to the label yet.
    int Sets = 0;

private:
    std::string _text;
};

// The device's language comes from the locale variables; each test sets its own and puts them back.
class DeviceLanguage {
public:
    // The three variables are cleared before LC_ALL is set, so nothing from the machine's own
    // environment takes part. The environment belongs to the whole process, so two of these must
    // end in the reverse order of their making.
    explicit DeviceLanguage(const char* locale) {
        for (const char* name : Names) {
            const char* value = std::getenv(name);
            // The value is copied before the variable is cleared, since getenv's pointer need not
            // stay valid after that. A variable that was not set is kept as nullopt, which differs
            // from one set to an empty string.
            _saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
        ::setenv("LC_ALL", locale, 1);
    }
    ~DeviceLanguage() {
        for (std::size_t i = 0; i < std::size(Names); ++i) {
            // _saved was filled in the order of Names, so the same index pairs a variable with its
            // value. One that did not exist is removed again rather than left empty.
            if (_saved[i]) ::setenv(Names[i], _saved[i]->c_str(), 1);
            else ::unsetenv(Names[i]);
        }
    }

private:
    static constexpr const char* Names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> _saved;
};

struct LocalizationFixture : ::testing::Test {
    TestKit::TempFolder root{"localization"};
    // Built from root, so it has to be declared after it.
    fs::path assets = root / "assets";
    std::shared_ptr<Engine::Resources> resources;
    std::shared_ptr<Engine::PreferenceStore> preferences;
    std::shared_ptr<LocalizationSettings> settings = std::make_shared<LocalizationSettings>();

    void SetUp() override {
        fs::create_directories(assets);
        // Tests work on a copy of the shipped catalogs, so one of them can cut a catalog short
        // without harming the assets.
        fs::copy(fs::path(TIDEWELL_ASSETS_DIR) / "Locale", assets / "Locale", fs::copy_options::recursive);
        resources = std::make_shared<Engine::Resources>(assets);
        preferences = std::make_shared<Engine::PreferenceStore>(root / "prefs.json");
        settings->DefaultLocale = "en";
        settings->Locales = {{"en", "English"}, {"ru", "Русский"}};
        settings->LocaleAliases = {{"be", "ru"}, {"kk", "ru"}, {"ky", "ru"}};
        // A catalog or a listener left by an earlier test would change the texts and the handler
        // counts seen here.
        LocalizationService::ResetState();
        // Some tests cause errors on purpose; they are read through LogCapture and need not fill
        // the console.
        Engine::Log::SetConsole(false);
    }
    void TearDown() override {
        LocalizationService::ResetState();
        Engine::Log::SetConsole(true);
    }
    LocalizationService Make() { return LocalizationService(settings, *resources, *preferences); }
    // A fresh store over the same file: what the next run reads.
    std::string StoredLocale() const {
        return Engine::PreferenceStore(root / "prefs.json").GetString(LocalizationService::PreferencesKey);
    }
};

TEST_F(LocalizationFixture, BeforeAnyLoadTextsComeBackAsGiven) {
    EXPECT_FALSE(LocalizationService::LocalizationIsLoaded());
    EXPECT_EQ(T::GetString("Loading..."), "Loading...");
    EXPECT_EQ(T::GetString("Level {0}", 7), "Level 7");
    // The context only helps to find a translation; without a catalog it is dropped and the plain
    // text returned.
    EXPECT_EQ(T::GetParticularString("chest", "Full"), "Full");
    // The first number picks the singular or plural form, and the one after it fills {0}.
    EXPECT_EQ(T::GetPluralString("{0} star", "{0} stars", 1, 1), "1 star");
    EXPECT_EQ(T::GetPluralString("{0} star", "{0} stars", 2, 2), "2 stars");
    // Handler counts in these tests are therefore one higher than the number of real listeners.
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 1u) << "the event starts with one empty handler";
    LocalizationService::LocalizationLoaded.Raise();  // nothing else listens: nothing happens
}

TEST_F(LocalizationFixture, FirstStartTakesTheDeviceLanguageAndStoresIt) {
    DeviceLanguage russian("ru_RU.UTF-8");
    Engine::LogCapture log;
    int raised = 0;
    auto subscription = LocalizationService::LocalizationLoaded.Add([&] { ++raised; });
    auto service = Make();
    service.Initialize();
    EXPECT_EQ(service.Locale(), "ru");
    EXPECT_EQ(StoredLocale(), "ru");
    EXPECT_TRUE(LocalizationService::LocalizationIsLoaded());
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(T::GetString("Loading..."), "Загрузка...");
    // The same English word has two translations: with the context "chest" one form is found, and
    // without it, just below, another.
    EXPECT_EQ(T::GetParticularString("chest", "Full"), "Полный");
    EXPECT_EQ(T::GetString("Full"), "Полная");
    EXPECT_EQ(T::GetString("Level {0}", 12), "Уровень 12");
    EXPECT_TRUE(log.Contains("Validate locale code ru"));
    EXPECT_FALSE(log.Contains("Locale code reset to default"));
}

TEST_F(LocalizationFixture, DeviceLanguagesOutsideTheLocalesEndAtTheDefault) {
    struct Case {
        const char* device;
        const char* expected;
    };
    // Belarusian is an alias of Russian; German is a known culture but no locale; "xx" is no culture.
    for (const auto& c : {Case{"be_BY.UTF-8", "ru"}, Case{"de_DE.UTF-8", "en"}, Case{"xx_XX", "en"}, Case{"C", "en"}}) {
        DeviceLanguage language(c.device);
        // The round before has stored its locale, which would win over the device's language, so
        // both the file and the store in memory are made anew.
        std::filesystem::remove(root / "prefs.json");
        preferences = std::make_shared<Engine::PreferenceStore>(root / "prefs.json");
        auto service = Make();
        service.Initialize();
        EXPECT_EQ(service.Locale(), c.expected) << c.device;
        EXPECT_EQ(StoredLocale(), c.expected) << c.device;
    }
}

TEST_F(LocalizationFixture, StoredChoiceWinsOverTheDevice) {
    // The device asks for Russian, so English below can only come from the stored choice.
    DeviceLanguage russian("ru_RU.UTF-8");
    (void)preferences->SetString(LocalizationService::PreferencesKey, "en");
    auto service = Make();
    service.Initialize();
    EXPECT_EQ(service.Locale(), "en");
    EXPECT_EQ(T::GetString("Loading..."), "Loading...");
}

TEST_F(LocalizationFixture, StoredAliasLoadsItsTargetAndStoresTheTarget) {
    (void)preferences->SetString(LocalizationService::PreferencesKey, "kk");
    Engine::LogCapture log;
    auto service = Make();
    service.Initialize();
    EXPECT_EQ(service.Locale(), "ru");
    // The target replaces the alias in the store, so the next run finds "ru" without the detour.
    EXPECT_EQ(StoredLocale(), "ru");
    EXPECT_EQ(T::GetString("Loading..."), "Загрузка...");
    EXPECT_TRUE(log.Contains("Validate locale code kk"));
    EXPECT_TRUE(log.Contains("Locale code switched by alias to ru"));
}

TEST_F(LocalizationFixture, UnconfiguredCodesLoadTheDefaultAndStoreIt) {
    auto service = Make();
    // Russian is loaded first so that the English text in the first round proves a real switch
    // back to the default.
    service.LoadLocalizationData("ru");
    // Codes are matched exactly, so "RU" is not "ru". The entries shaped like paths show that a
    // code is checked against the list and never used as a path as it stands.
    for (const char* code : {"fr", "RU", "", "../../Config/Application", "Locale/ru"}) {
        Engine::LogCapture log;
        service.LoadLocalizationData(code);
        EXPECT_EQ(service.Locale(), "en") << code;
        EXPECT_EQ(StoredLocale(), "en") << code;
        EXPECT_TRUE(log.Contains("Locale code reset to default")) << code;
        EXPECT_EQ(T::GetString("Loading..."), "Loading...") << code;
    }
}

TEST_F(LocalizationFixture, MissingCatalogKeepsTheOneInUseAndTheLoadCompletes) {
    // The locale is configured, so its code is accepted, but the assets hold no catalog for it.
    settings->Locales.push_back({"de", "Deutsch"});
    auto service = Make();
    service.LoadLocalizationData("ru");
    int raised = 0;
    // Added after the first load, so the count covers only the second one.
    auto subscription = LocalizationService::LocalizationLoaded.Add([&] { ++raised; });
    Engine::LogCapture log;
    service.LoadLocalizationData("de");
    // The code changes and is stored although the texts stay Russian. The event is raised all the
    // same, so labels waiting for a load are not left waiting.
    EXPECT_EQ(service.Locale(), "de");
    EXPECT_EQ(StoredLocale(), "de");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(T::GetString("Loading..."), "Загрузка...");
    EXPECT_TRUE(log.Contains("Unable to load catalog Locale/de/LC_MESSAGES/messages"));
}

TEST_F(LocalizationFixture, RefusedCatalogIsLoggedAndTheGameGoesOnInEnglish) {
    auto catalog = assets / "Locale" / "ru" / "LC_MESSAGES" / "messages.mo";
    auto size = fs::file_size(catalog);
    fs::resize_file(catalog, size / 2);  // truncated
    Engine::LogCapture log;
    auto service = Make();
    service.LoadLocalizationData("ru");
    EXPECT_EQ(service.Locale(), "ru");
    EXPECT_TRUE(LocalizationService::LocalizationIsLoaded());
    // No catalog was in use before this one, so there is nothing to fall back on and texts come
    // back as given. The locale still reads "ru".
    EXPECT_EQ(T::GetString("Loading..."), "Loading...");
    EXPECT_TRUE(log.Contains("Unable to load catalog Locale/ru/LC_MESSAGES/messages: Catalog is truncated"))
        << (log.Lines().empty() ? "" : log.Lines().back());
}

struct LocalizedTextFixture : LocalizationFixture {
    Engine::Runtime runtime{Engine::TimingMode::Virtual};
    // With an empty key the label's own text is the key that gets translated. The label is added
    // first, so LocalizedText has one to work on.
    Engine::Node& MakeLabel(const std::string& text, const std::string& key = {}) {
        auto& node = runtime.Scenes().PersistentScene().CreateNode("Label");
        node.AddComponent<TestLabel>(text);
        node.AddComponent<LocalizedText>(key);
        return node;
    }
};

TEST_F(LocalizedTextFixture, MadeBeforeTheLoadItTranslatesOnceWhenLoaded) {
    auto& node = MakeLabel("Loading...");
    auto& label = *node.GetComponent<TestLabel>();
    // The component starts on this frame, finds nothing loaded and subscribes instead of writing
    // to the label.
    runtime.Step();
    EXPECT_EQ(label.Sets, 0);
    // The event's own empty handler and this component.
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 2u);
    auto service = Make();
    service.LoadLocalizationData("ru");
    // No frame has run since the load: the handler translates during the load itself.
    EXPECT_EQ(label.GetText(), "Загрузка...");
    EXPECT_EQ(label.Sets, 1);
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 1u) << "it unsubscribes after translating";
    service.LoadLocalizationData("en");
    runtime.Step();
    EXPECT_EQ(label.GetText(), "Загрузка...") << "a later switch leaves a living label alone";
    EXPECT_EQ(label.Sets, 1);
}

TEST_F(LocalizedTextFixture, MadeAfterTheLoadItTranslatesOnItsFirstFrame) {
    auto service = Make();
    service.LoadLocalizationData("ru");
    auto& node = MakeLabel("label text", "Tap to Open!");
    auto& label = *node.GetComponent<TestLabel>();
    // Adding the component changes nothing yet; the text is replaced when the first frame starts
    // it.
    EXPECT_EQ(label.GetText(), "label text");
    runtime.Step();
    // The given key is looked up, not the label's own "label text".
    EXPECT_EQ(label.GetText(), "Нажми, чтобы открыть!");
    EXPECT_EQ(node.GetComponent<LocalizedText>()->Key(), "Tap to Open!");
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 1u);
}

TEST_F(LocalizedTextFixture, DestroyedBeforeTheLoadItNoLongerListens) {
    auto& node = MakeLabel("Loading...");
    runtime.Step();
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 2u);
    // The subscription is gone once the next frame has run, which is why a step comes before the
    // count.
    Engine::Destroy(node);
    runtime.Step();
    EXPECT_EQ(LocalizationService::LocalizationLoaded.Count(), 1u);
    auto service = Make();
    service.LoadLocalizationData("ru");  // would reach the dead label if it still listened
}

// Reads T when the container starts it, at order 0.
struct StartProbe final : Inject::IInitializable {
    void Initialize() override { Seen = T::GetString("Loading..."); }
    // The container makes the object itself, so the result is static and the test can read it
    // without holding the probe.
    static inline std::string Seen;
};

// Asks for the settings that only the localisation service may receive.
struct SettingsConsumer {
    // Inject::Optional turns a missing binding into a null pointer, which the test can check,
    // instead of a failed construction.
    INJECT(SettingsConsumer(Inject::Optional<LocalizationSettings> settings)) : Settings(std::move(settings)) {}
    std::shared_ptr<LocalizationSettings> Settings;
};

TEST_F(LocalizationFixture, InstalledServiceStartsFirstAndAloneGetsTheSettings) {
    (void)preferences->SetString(LocalizationService::PreferencesKey, "ru");
    Inject::Container container;
    container.BindInstance(resources);
    container.BindInstance(preferences);
    container.Bind<StartProbe>();  // bound first, starts later
    LocalizationServiceInstaller::Install(container, settings);
    container.Start();
    // Had the probe started before the service, it would have seen the untranslated "Loading...".
    EXPECT_EQ(StartProbe::Seen, "Загрузка...");
    EXPECT_EQ(container.Resolve<LocalizationService>()->Locale(), "ru");
    // The settings were bound for the service alone, so another type that asks for them gets null.
    EXPECT_EQ(container.Instantiate<SettingsConsumer>()->Settings, nullptr);
    container.Dispose();
}

}  // namespace
}  // namespace Tidewell::Localization
