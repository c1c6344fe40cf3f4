/*
 * Checks a store of typed values that lives in one JSON file: what it reads back, when it writes,
 * and how it copes with a damaged, unreadable or unwritable file. By default a setter writes the
 * file before it returns; a batch gathers changes into one write at its end, and a store tied to a
 * runtime writes at the end of a frame. To see what is really on disk, the tests open a second
 * store on the same file, because the first one answers from memory. Writes are counted, or
 * interrupted, through a hook that runs just before the finished temporary file is renamed.
 */
#include "platform/engine/PreferenceStore.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace Engine {
namespace {

using namespace std::string_literals;

// Gives each test an empty folder and a path for the store, and keeps the console quiet, since
// many tests provoke errors on purpose. The setting is shared by the process, so TearDown has to
// restore it.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        _file = _folder / PreferenceStore::DefaultFileName;
        Log::SetConsole(false);
    }
    void TearDown() override { Log::SetConsole(true); }

    TestKit::TempFolder _folder{"prefs"};
    std::filesystem::path _file;
};

// Strings that break naive encodings: separators, quotes, escapes, embedded NUL, non-Latin text, bytes that
// are not UTF-8.
const std::vector<std::string> TrickyStrings = {
    "",
    ",",
    "a,b",
    ",,",
    "\"quoted\"",
    "'",
    "\\",
    "\\\"",
    "line\nbreak\r\t",
    "embedded\0nul"s,
    "Привет, мир",
    "🎉 emoji",
    "{\"json\":[1,2]}",
    "[]",
    "null",
    "\xff\xfe not utf-8",
    "\xed\xa0\x80 surrogate",
    "   ",
};

TEST_F(PreferenceStoreTest, EveryTypeRoundTripsAcrossReopen) {
    {
        // The block closes this store before the next one opens, so the values below can only come
        // from the file.
        PreferenceStore store(_file);
        EXPECT_TRUE(store.SetInt("level", 7));
        EXPECT_TRUE(store.SetInt("min", std::numeric_limits<int>::min()));
        EXPECT_TRUE(store.SetInt("max", std::numeric_limits<int>::max()));
        EXPECT_TRUE(store.SetFloat("health", 0.1f));
        EXPECT_TRUE(store.SetFloat("negative", -1.5e-30f));
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        EXPECT_TRUE(store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN()));
        EXPECT_TRUE(store.SetFloat("infinity", -std::numeric_limits<float>::infinity()));
        EXPECT_TRUE(store.SetString("locale", "ru"));
        EXPECT_TRUE(store.SetString("empty", ""));
        EXPECT_TRUE(store.SetBool("cheater", true));
        EXPECT_TRUE(store.SetBool("show_rate_us_dialog", false));
        const std::vector<int> boosters = {3, 0, -2, std::numeric_limits<int>::max()};
        EXPECT_TRUE(store.SetIntArray("boosters", boosters));
        // An empty array is a stored value, not an absent key; the reading side passes {9} as
        // default to tell the two apart.
        EXPECT_TRUE(store.SetIntArray("daily_bonus_used_bags", std::vector<int>{}));
        EXPECT_TRUE(store.SetStringArray("retantion_notif_times", TrickyStrings));
        for (std::size_t i = 0; i < TrickyStrings.size(); ++i)
            EXPECT_TRUE(store.SetString("tricky_" + std::to_string(i), TrickyStrings[i]));
    }
    PreferenceStore store(_file);
    EXPECT_EQ(store.GetInt("level"), 7);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(store.GetFloat("health"), 0.1f);
    EXPECT_EQ(store.GetFloat("negative"), -1.5e-30f);
    // NaN is not equal to itself, so EXPECT_EQ would fail even for a correct value.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("locale"), "ru");
    EXPECT_TRUE(store.HasKey("empty"));
    // The key exists with an empty text, so the default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_TRUE(store.GetBool("cheater"));
    // The default is the opposite of the stored value; a lookup that missed the key would return
    // true.
    EXPECT_FALSE(store.GetBool("show_rate_us_dialog", true));
    EXPECT_EQ(store.GetIntArray("boosters"), (std::vector<int>{3, 0, -2, std::numeric_limits<int>::max()}));
    EXPECT_TRUE(store.HasKey("daily_bonus_used_bags"));
    EXPECT_EQ(store.GetIntArray("daily_bonus_used_bags", {9}), std::vector<int>{});
    EXPECT_EQ(store.GetStringArray("retantion_notif_times"), TrickyStrings);
    for (std::size_t i = 0; i < TrickyStrings.size(); ++i)
        EXPECT_EQ(store.GetString("tricky_" + std::to_string(i)), TrickyStrings[i]) << "string " << i;
    // Nothing was set aside, so the file was accepted with all its unusual strings.
    EXPECT_TRUE(store.KeptAside().empty());
}

TEST_F(PreferenceStoreTest, ReadingAsAnotherTypeGivesTheDefault) {
    PreferenceStore store(_file);
    ASSERT_TRUE(store.SetInt("int", 5));
    ASSERT_TRUE(store.SetFloat("float", 2.5f));
    // The text is a digit on purpose: GetInt must return its default and not convert "7".
    ASSERT_TRUE(store.SetString("string", "7"));
    ASSERT_TRUE(store.SetIntArray("ints", std::vector<int>{1}));
    ASSERT_TRUE(store.SetStringArray("strings", std::vector<std::string>{"1"}));

    // "int" is missing from this list because a bool may be read from an int.
    for (const char* key : {"float", "string", "ints", "strings", "absent"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetInt(key, -1), -1);
        EXPECT_FALSE(store.GetBool(key, false));
        // Asked with both defaults, since a lookup that returned a fixed false would pass the line
        // above.
        EXPECT_TRUE(store.GetBool(key, true));
    }
    // An int is not widened to a float here: a value counts only for the type it was stored as.
    for (const char* key : {"int", "string", "ints", "strings", "absent"})
        EXPECT_EQ(store.GetFloat(key, -1.0f), -1.0f) << key;
    for (const char* key : {"int", "float", "ints", "strings", "absent"})
        EXPECT_EQ(store.GetString(key, "d"), "d") << key;
    for (const char* key : {"int", "float", "string", "strings", "absent"})
        EXPECT_EQ(store.GetIntArray(key, {9}), std::vector<int>{9}) << key;
    for (const char* key : {"int", "float", "string", "ints", "absent"})
        EXPECT_EQ(store.GetStringArray(key, {"d"}), std::vector<std::string>{"d"}) << key;
}

TEST_F(PreferenceStoreTest, BoolsAreIntsBothWays) {
    PreferenceStore store(_file);
    ASSERT_TRUE(store.SetInt("first_purchase_completed", 1));
    ASSERT_TRUE(store.SetInt("zero", 0));
    ASSERT_TRUE(store.SetInt("other", 5));
    ASSERT_TRUE(store.SetBool("written_as_bool", true));
    EXPECT_TRUE(store.GetBool("first_purchase_completed"));
    EXPECT_FALSE(store.GetBool("zero", true));
    // Any number other than zero counts as true, here 5.
    EXPECT_TRUE(store.GetBool("other"));
    EXPECT_EQ(store.GetInt("written_as_bool"), 1);
}

TEST_F(PreferenceStoreTest, KeyThatIsNotTextIsAProgrammingError) {
    PreferenceStore store(_file);
    // A lone 0xFF byte is not valid UTF-8. Such a key throws instead of returning a failed status,
    // while the question whether it exists is simply answered with no.
    EXPECT_THROW(store.SetInt("\xff", 1), std::invalid_argument);
    EXPECT_FALSE(store.HasKey("\xff"));
}

TEST_F(PreferenceStoreTest, EveryChangeIsOnDiskWhenItsSetterReturns) {
    PreferenceStore store(_file);
    ASSERT_TRUE(store.SetString("user_state", "{}"));
    ASSERT_TRUE(store.SetInt("level", 3));
    // A new store knows only what the file holds, so this proves that the write had already
    // happened.
    EXPECT_EQ(PreferenceStore(_file).GetString("user_state"), "{}");
    ASSERT_TRUE(store.DeleteKey("user_state"));
    // Deleting an absent key reports success, as there is nothing left to do.
    EXPECT_TRUE(store.DeleteKey("never_there"));
    EXPECT_FALSE(PreferenceStore(_file).HasKey("user_state"));
    EXPECT_EQ(PreferenceStore(_file).GetInt("level"), 3);
    ASSERT_TRUE(store.DeleteAll());
    EXPECT_FALSE(PreferenceStore(_file).HasKey("level"));
}

TEST_F(PreferenceStoreTest, BatchWritesOnceAtItsEnd) {
    PreferenceStore store(_file);
    {
        PreferenceStore::Batch batch(store);
        // Inside a batch a setter succeeds as soon as the value is in memory; whether the file
        // could be written is known only from End.
        ASSERT_TRUE(store.SetInt("a", 1));
        {
            PreferenceStore::Batch inner(store);
            ASSERT_TRUE(store.SetInt("b", 2));
        }
        EXPECT_FALSE(Files::Exists(_file));  // only the outermost batch writes
        EXPECT_TRUE(store.HasUnsavedChanges());
        // End writes before the block closes and returns the result of that write, which the
        // destructor has no way to report.
        EXPECT_TRUE(batch.End());
        EXPECT_EQ(PreferenceStore(_file).GetInt("b"), 2);
        ASSERT_TRUE(store.SetInt("c", 3));  // after End, writes go through again
    }
    EXPECT_EQ(PreferenceStore(_file).GetInt("c"), 3);
    {
        PreferenceStore::Batch batch(store);
        // This batch is never ended by hand, so its destructor has to write the change.
        ASSERT_TRUE(store.SetInt("d", 4));
    }
    EXPECT_EQ(PreferenceStore(_file).GetInt("d"), 4);
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(PreferenceStoreTest, CrashBeforeTheRenameKeepsThePreviousStore) {
    {
        // Leaves a complete store on disk, which the interrupted write below must not damage.
        PreferenceStore store(_file);
        ASSERT_TRUE(store.SetString("user_state", "previous"));
    }
    // The child process dies right after the temporary file is complete, as in a power cut.
    EXPECT_EXIT(
        {
            PreferenceStore store(_file);
            Files::SetBeforeRenameHook([](const std::filesystem::path&) { ::_exit(7); });
            (void)store.SetString("user_state", "next");
        },
        ::testing::ExitedWithCode(7), "");
    ASSERT_EQ(Files::ListFiles(_folder).Value().size(), 2u);  // the store and the unfinished temporary

    // The hook was set in the child process only, so this process still writes normally. Opening
    // the store again must find the old value, remove the leftover file and mention it in a
    // warning.
    LogCapture log(LogLevel::Warning);
    PreferenceStore store(_file);
    EXPECT_EQ(store.GetString("user_state"), "previous");
    EXPECT_EQ(Files::ListFiles(_folder).Value(), std::vector<std::string>{PreferenceStore::DefaultFileName});
    EXPECT_TRUE(log.Contains("unfinished"));
}

TEST_F(PreferenceStoreTest, StoreThatDoesNotParseIsKeptAsideLoggedAndStartsFromDefaults) {
    // In order: no JSON, an empty file, JSON that is not an object, another format number, a value
    // that contradicts its type, a number too large for an int (4294967296 is 2 to the power of
    // 32), a missing type, and an array element that is not valid base64.
    const std::vector<std::string> broken = {
        "{not json",
        "",
        "[1,2]",
        R"({"format":2,"values":{}})",
        R"({"format":1,"values":{"level":{"type":"int","value":"3"}}})",
        R"({"format":1,"values":{"level":{"type":"int","value":4294967296}}})",
        R"({"format":1,"values":{"level":{"value":3}}})",
        R"({"format":1,"values":{"names":{"type":"string-array","value":["a",{"base64":"!!"}]}}})",
    };
    for (std::size_t i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i]);
        ASSERT_TRUE(Files::WriteAtomic(_file, broken[i]));
        LogCapture log(LogLevel::Error);
        PreferenceStore store(_file);
        // The passes share one folder, so the numbers grow: the first broken text ends up in
        // corrupt-1, the second in corrupt-2, up to corrupt-8.
        auto aside = _folder / ("prefs.json.corrupt-" + std::to_string(i + 1));  // earlier ones are never overwritten
        EXPECT_EQ(store.KeptAside(), aside);
        EXPECT_EQ(Files::ReadText(aside).Value(), broken[i]);
        // Nothing is salvaged from a damaged file: a single bad entry sends the whole file aside
        // and the store starts empty.
        EXPECT_FALSE(store.HasKey("level"));
        EXPECT_EQ(store.GetInt("level", 1), 1);
        // One line has to tell the whole story, naming both the store and the place it was moved
        // to.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find(_file.string()), std::string::npos);
        EXPECT_NE(log.Lines()[0].find(aside.string()), std::string::npos);
        // Once the damaged file is out of the way, the store saves under the usual name again; the
        // next pass replaces that file with its own broken text.
        ASSERT_TRUE(store.SetInt("level", 2));
        EXPECT_EQ(PreferenceStore(_file).GetInt("level"), 2);
    }
}

// A store the system will not read may be perfectly good: it is neither moved nor written over.
TEST_F(PreferenceStoreTest, StoreThatCannotBeReadStaysWhereItIsAndIsNeverSaved) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path()> make;  // returns the store's path
    };
    const Case cases[] = {
        {"a folder in its place",
         [&] {
             std::filesystem::create_directories(_file / "inside");
             return _file;
         }},
        {"a file in place of its folder",
         [&] {
             // Here the parent of the store's path is a regular file, so the path can be neither
             // read nor created.
             _folder.Write("blocked", "a file");
             return _folder / "blocked" / "prefs.json";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = c.make();
        // Taken after the case has set up its obstacle, so a later difference could only come from
        // the store.
        const auto before = Files::ListFiles(_folder).Value();
        LogCapture log(LogLevel::Error);
        PreferenceStore store(file);
        EXPECT_TRUE(store.KeptAside().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("stays as it is"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(file.string()), std::string::npos) << log.Lines()[0];

        // The setter reports failure because nothing reaches the disk, but the value is kept for
        // the rest of the run.
        EXPECT_FALSE(store.SetInt("level", 2));
        EXPECT_EQ(store.GetInt("level"), 2);  // the run goes on with the value in memory
        EXPECT_EQ(Files::ListFiles(_folder).Value(), before);
        EXPECT_TRUE(Files::FolderExists(_file / "inside") || !Files::Exists(_file));
    }
}

TEST_F(PreferenceStoreTest, FailedWriteIsReportedAndTheValueStaysInMemory) {
    auto folder = _folder / "data";
    ASSERT_TRUE(Files::CreateFolder(folder));
    PreferenceStore store(folder / "prefs.json");
    ASSERT_TRUE(store.SetInt("level", 1));

    // A file in place of the folder makes every write fail, whoever runs the test.
    ASSERT_TRUE(Files::Move(folder, _folder / "data-away"));
    ASSERT_TRUE(Files::WriteAtomic(folder, "not a folder"));
    LogCapture log(LogLevel::Error);
    auto status = store.SetInt("level", 2);
    EXPECT_FALSE(status);
    // The status carries the path for the caller, and the log line below tells the same to whoever
    // reads the log.
    EXPECT_NE(status.Error().find("prefs.json"), std::string::npos);
    EXPECT_TRUE(log.Contains("Unable to save preferences"));
    EXPECT_EQ(store.GetInt("level"), 2);
    // The change stays marked as unsaved, which is what lets a later call write it.
    EXPECT_TRUE(store.HasUnsavedChanges());

    ASSERT_TRUE(Files::DeleteFile(folder));
    ASSERT_TRUE(Files::Move(_folder / "data-away", folder));
    EXPECT_TRUE(store.SetInt("level", 2));  // the same value again still writes what is pending
    EXPECT_EQ(PreferenceStore(folder / "prefs.json").GetInt("level"), 2);
}

// Tied to a frame loop: the file is written once at a frame's end, whatever the frame changed.
class FrameWrites : public PreferenceStoreTest {
protected:
    // The base class must set the path first; only then does the counter hook in, so writes starts
    // at 0 for the test body. The hook runs once for each temporary file that is about to take its
    // final name.
    void SetUp() override {
        PreferenceStoreTest::SetUp();
        Files::SetBeforeRenameHook([this](const std::filesystem::path&) { ++writes; });
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is;
        // other tests would otherwise call into a destroyed object.
        Files::SetBeforeRenameHook({});
        PreferenceStoreTest::TearDown();
    }
    // Opens a second store on the same file; -1 means the key has not reached the disk.
    int OnDisk(std::string_view key) const { return PreferenceStore(_file).GetInt(key, -1); }

    int writes = 0;
    // A member of the fixture, so it outlives the stores that the test bodies tie to it.
    Runtime runtime{TimingMode::Virtual};
};

TEST_F(FrameWrites, ManyChangesInAFrameAreOneWriteAtItsEnd) {
    PreferenceStore store(_file);
    store.WriteAtFrameEnds(runtime);
    // The callback runs inside each frame, before the frame's end, where the store does its
    // writing.
    Connection frame = runtime.AddPump([&] {
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(store.SetInt("moves", i));
        ASSERT_TRUE(store.SetString("locale", "ru"));
        // Changes nothing, but it too must neither fail nor write.
        ASSERT_TRUE(store.DeleteKey("absent"));
        EXPECT_EQ(writes, 0) << "nothing is written inside the frame";
    });
    runtime.Step();
    EXPECT_EQ(writes, 1);
    // The loop sets 0 to 49, and only the last value is left to write.
    EXPECT_EQ(OnDisk("moves"), 49);
    EXPECT_FALSE(store.HasUnsavedChanges());
    // Without this the callback would change the store in each of the next frames, and there would
    // be no idle frame to look at.
    frame.Disconnect();
    runtime.RunFrames(3);
    EXPECT_EQ(writes, 1) << "a frame without a change writes nothing";
}

TEST_F(FrameWrites, SaveAndABatchWriteAtOnceForACallerThatMustKnowItIsOnDisk) {
    PreferenceStore store(_file);
    store.WriteAtFrameEnds(runtime);
    ASSERT_TRUE(store.SetInt("level", 3));
    // The setter has returned, but no frame has ended, so the file does not know the key yet.
    EXPECT_EQ(OnDisk("level"), -1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(OnDisk("level"), 3);
    EXPECT_EQ(writes, 1);
    {
        // A batch writes at its own end even when the store is tied to frames, so the caller has
        // the result before the frame goes on.
        PreferenceStore::Batch grant(store);
        ASSERT_TRUE(store.SetInt("purchased", 1));
        // Save succeeds here without writing; otherwise "purchased" could reach the disk without
        // "granted", and a crash in between would separate them.
        ASSERT_TRUE(store.Save());  // a profile saved inside the grant waits for the grant's one write
        EXPECT_EQ(writes, 1);
        ASSERT_TRUE(store.SetInt("granted", 1));
        EXPECT_TRUE(grant.End());
    }
    // One write from Save before the batch and one from the batch's end.
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(OnDisk("purchased"), 1);
    EXPECT_EQ(OnDisk("granted"), 1);
    runtime.Step();
    EXPECT_EQ(writes, 2) << "nothing was left for the frame's end";
}

TEST_F(FrameWrites, AFailedWriteIsTriedAgainWithTheNextChangeAtAPauseAndAtTheEnd) {
    auto folder = _folder / "data";
    ASSERT_TRUE(Files::CreateFolder(folder));
    const auto file = folder / "prefs.json";
    // A file in place of the folder makes every write fail, whoever runs the test.
    const auto block = [&] {
        // Also moves the existing store file out of reach, so unblock brings back exactly what was
        // last written. These file operations pass through the counting hook as well, which is why
        // this test counts log lines instead of writes.
        ASSERT_TRUE(Files::Move(folder, _folder / "data-away"));
        ASSERT_TRUE(Files::WriteAtomic(folder, "not a folder"));
    };
    const auto unblock = [&] {
        ASSERT_TRUE(Files::DeleteFile(folder));
        ASSERT_TRUE(Files::Move(_folder / "data-away", folder));
    };
    // The fixture's OnDisk looks at the default path, while this store lives one folder deeper.
    const auto onDisk = [&](std::string_view key) { return PreferenceStore(file).GetInt(key, -1); };
    LogCapture log(LogLevel::Error);
    {
        PreferenceStore store(file);
        store.WriteAtFrameEnds(runtime);
        block();
        // Succeeds although the folder is blocked, because the write is put off; the failure
        // appears only in the log at the frame's end.
        ASSERT_TRUE(store.SetInt("level", 1));
        runtime.Step();
        EXPECT_EQ(log.Count("Unable to save preferences"), 1);
        EXPECT_TRUE(store.HasUnsavedChanges());
        runtime.RunFrames(3);
        EXPECT_EQ(log.Count("Unable to save preferences"), 1) << "not tried again every frame";

        unblock();
        // Another key is changed, and the whole store is written, so the earlier "level" gets to
        // the disk with it.
        ASSERT_TRUE(store.SetInt("moves", 2));
        runtime.Step();
        EXPECT_EQ(onDisk("level"), 1) << "the next change took the failed one along";

        block();
        ASSERT_TRUE(store.SetInt("level", 5));
        runtime.Step();
        unblock();
        // The obstacle is gone but nothing has changed since the failure, so this frame does not
        // try again and the disk still holds 1.
        runtime.Step();
        EXPECT_EQ(onDisk("level"), 1);
        // A pause is the last good moment to save before the program may be stopped, so the
        // pending 5 is written without a new change.
        runtime.SetPaused(true);  // sent to the background
        runtime.Step();
        EXPECT_EQ(onDisk("level"), 5);

        // No frame follows, so only the store's destructor can write this value.
        ASSERT_TRUE(store.SetInt("level", 6));
    }
    EXPECT_EQ(onDisk("level"), 6) << "the store's end writes what the frame had not";
    // One failure for level 1 and one for level 5; the writes at the pause and at the store's end
    // succeeded.
    EXPECT_EQ(log.Count("Unable to save preferences"), 2);
}

TEST_F(PreferenceStoreTest, AStoreThatOutlivesItsRuntimeWritesEveryChangeAtOnceAgain) {
    // Declared outside the block, so the store is still in use after the runtime it was tied to
    // has been destroyed.
    PreferenceStore store(_file);
    {
        Runtime runtime{TimingMode::Virtual};
        store.WriteAtFrameEnds(runtime);
        ASSERT_TRUE(store.SetInt("level", 1));
        // Proves that the store really was putting its writes off while the runtime lived.
        EXPECT_FALSE(PreferenceStore(_file).HasKey("level"));
        runtime.Step();
        EXPECT_EQ(PreferenceStore(_file).GetInt("level"), 1);
    }
    // No frame will ever end again for this store, so a change that still waited for one would
    // stay in memory; the setter has to write by itself.
    ASSERT_TRUE(store.SetInt("level", 2));
    EXPECT_EQ(PreferenceStore(_file).GetInt("level"), 2);
}

}  // namespace
}  // namespace Engine
