/*
 * Writes real zip archives into a temporary folder and checks what Archive::ExtractZip extracts,
 * refuses and reports. The fixture keeps the archive and the target folder side by side under one
 * root, so a file that lands outside the target can be found by listing that root. The later tests
 * run the same work through Archive::ZipExtraction, where a worker thread extracts and a frame of
 * Engine::Runtime completes the task. They therefore have to step frames themselves, and they use
 * real time only to wait for the worker.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/archive/Zip.h"
#include "platform/archive/ZipExtraction.h"
#include "platform/engine/Runtime.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A name ending in a slash becomes a folder entry and its content is ignored. For a symlink, the
// content is the path the link points to.
struct Entry {
    std::string name;
    std::string content;
    bool symlink = false;
};

// A real zip archive made with libzip, which stores any name as given.
void WriteZip(const fs::path& file, const std::vector<Entry>& entries) {
    int error = 0;
    // Truncating lets a test write several archives in turn to the same path without keeping
    // entries from the one before.
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) throw std::runtime_error("zip_open failed");
    for (const auto& entry : entries) {
        zip_int64_t index = 0;
        if (entry.name.ends_with('/')) {
            index = zip_dir_add(archive, entry.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            // The source refers to the entry's own bytes without copying them, and libzip reads
            // them in zip_close, so the entries must stay alive until then.
            zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
            index = zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            // A successful add hands the source to the archive; after a failed one it still
            // belongs to the caller.
            if (index < 0) zip_source_free(source);
        }
        if (index < 0) throw std::runtime_error("zip_file_add failed: " + entry.name);
        if (entry.symlink) {
            // Unix archives keep the file mode in the upper 16 bits of the external attributes,
            // hence the shift below. The S_IFLNK type bits are what mark the entry as a link.
            const zip_uint32_t mode = S_IFLNK | 0777U;
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16U);
        }
    }
    // libzip writes the file only here, so errors in the output show up at this call and not while
    // entries are added.
    if (zip_close(archive) != 0) throw std::runtime_error("zip_close failed");
}

// A file that can't be opened reads as empty text, so a test for an empty file has to check its
// existence separately.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ZipTest : public ::testing::Test {
protected:
    // The root must be declared first, because the two paths below are built from it during
    // construction.
    TestKit::TempFolder _root{"zip"};
    fs::path _zip = _root / "bundle.zip";
    fs::path _target = _root / "chain";

    void SetUp() override { fs::create_directories(_target); }

    // Everything in the root folder apart from the archive and the target folder's own tree.
    std::vector<std::string> WrittenOutside() const {
        std::vector<std::string> found;
        for (const auto& item : fs::recursive_directory_iterator(_root.Path())) {
            const auto relative = item.path().lexically_relative(_root.Path()).string();
            // The slash in the prefix matters: a sibling such as chain2 would still be reported.
            if (relative != "bundle.zip" && relative != "chain" && !relative.starts_with("chain/"))
                found.push_back(relative);
        }
        return found;
    }
};

TEST_F(ZipTest, TopLevelFilesAreExtractedAndFolderEntriesSkipped) {
    const std::string big(10000, 'x');  // more than one buffer
    WriteZip(_zip, {{"1_0.json", "{\"a\":1}"}, {"levels/", ""}, {"2_0.tutorial.json.gzx", big}, {"empty.txt", ""}});
    // The old content is longer than the new one, so a write that didn't truncate would leave its
    // tail behind and fail the comparison.
    _root.Write("chain/1_0.json", "old and longer content");

    const auto status = Archive::ExtractZip(_zip, _target);

    ASSERT_TRUE(status.Ok()) << status.Error();
    EXPECT_EQ(ReadText(_target / "1_0.json"), "{\"a\":1}");
    EXPECT_EQ(ReadText(_target / "2_0.tutorial.json.gzx"), big);
    EXPECT_TRUE(fs::is_regular_file(_target / "empty.txt"));
    EXPECT_FALSE(fs::exists(_target / "levels"));
}

// A parent folder that already exists is accepted; the entry missing/a.json in the next test shows
// that an absent one is not created.
TEST_F(ZipTest, EntryInExistingSubFolderIsExtracted) {
    fs::create_directories(_target / "sub");
    WriteZip(_zip, {{"sub/a.json", "a"}});

    ASSERT_TRUE(Archive::ExtractZip(_zip, _target).Ok());
    EXPECT_EQ(ReadText(_target / "sub" / "a.json"), "a");
}

TEST_F(ZipTest, HostileEntriesFailAndWriteNothingOutside) {
    // The path a/../../x starts with a plain folder but still climbs above the target. Backslashes
    // and drive letters are ordinary characters in a POSIX file name, yet they're refused too.
    const std::vector<std::vector<Entry>> cases{
        {{"../x", "escape"}},
        {{"a/../../x", "escape"}},
        {{"/abs", "absolute"}},
        {{"a\\b", "backslash"}},
        {{"C:x", "drive"}},
        {{"..", "dots"}},
        {{"link", "../../outside", true}},
        {{"missing/a.json", "no folder"}},
        {{"ok.json", "fine"}, {"../after", "escape"}},
    };
    for (const auto& entries : cases) {
        SCOPED_TRACE(entries.back().name);
        WriteZip(_zip, entries);
        const auto status = Archive::ExtractZip(_zip, _target);
        EXPECT_FALSE(status.Ok());
        EXPECT_FALSE(status.Error().empty());
        // Nothing is claimed about ok.json, which comes before the refused ../after and may
        // already be in the target.
        EXPECT_TRUE(WrittenOutside().empty());
        EXPECT_FALSE(fs::exists(_target / "missing"));
        EXPECT_FALSE(fs::is_symlink(_target / "link"));
    }
}

// The second entry would replace the archive while it is being read. Comparing the bytes before
// and after shows that it stays unchanged.
TEST_F(ZipTest, EntryNamedLikeTheArchiveInsideTheTargetIsRefused) {
    const auto inside = _target / "levels.zip";
    WriteZip(inside, {{"1_0.json", "a"}, {"levels.zip", "overwrite"}});
    const auto before = ReadText(inside);

    EXPECT_FALSE(Archive::ExtractZip(inside, _target).Ok());
    EXPECT_EQ(ReadText(inside), before);
}

// One link stands in for a parent folder and the other for the file itself. The victim doesn't
// exist beforehand, so writing through the second link would create it and be noticed.
TEST_F(ZipTest, SymbolicLinkAlreadyInTargetIsNotFollowed) {
    fs::create_directory_symlink(_root.Path(), _target / "up");
    fs::create_symlink(_root / "victim", _target / "file.json");
    WriteZip(_zip, {{"up/x", "escape"}});
    EXPECT_FALSE(Archive::ExtractZip(_zip, _target).Ok());
    WriteZip(_zip, {{"file.json", "escape"}});
    EXPECT_FALSE(Archive::ExtractZip(_zip, _target).Ok());
    EXPECT_FALSE(fs::exists(_root / "x"));
    EXPECT_FALSE(fs::exists(_root / "victim"));
}

TEST_F(ZipTest, UnreadableArchivesFail) {
    WriteZip(_zip, {{"a.json", std::string(5000, 'a')}, {"b.json", "b"}});
    const std::string whole = ReadText(_zip);
    // The zip directory and its 22-byte end record sit at the end of the file, so losing just the
    // last 10 bytes already makes the archive unreadable.
    const std::vector<std::string> damaged{"", "garbage that is not a zip archive", whole.substr(0, whole.size() / 2),
                                           whole.substr(0, whole.size() - 10)};
    for (const auto& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        std::ofstream(_zip, std::ios::binary | std::ios::trunc) << bytes;
        EXPECT_FALSE(Archive::ExtractZip(_zip, _target).Ok());
    }
    EXPECT_FALSE(Archive::ExtractZip(_root / "absent.zip", _target).Ok());
    WriteZip(_zip, {{"a.json", "a"}});
    // The target folder has to exist beforehand. Had the call created it, WrittenOutside would
    // list it below.
    EXPECT_FALSE(Archive::ExtractZip(_zip, _root / "no-such-folder").Ok());
    EXPECT_TRUE(WrittenOutside().empty());
}

// Both limits are inclusive. Two entries of 3000 bytes pass with limits of 3000 and 6000, while
// one byte less in either limit fails.
TEST_F(ZipTest, SizeLimitsStopLargeEntriesAndArchives) {
    WriteZip(_zip, {{"a.json", std::string(3000, 'a')}, {"b.json", std::string(3000, 'b')}});

    EXPECT_FALSE(Archive::ExtractZip(_zip, _target, {.MaxEntryBytes = 2999, .MaxTotalBytes = 100000}).Ok());
    EXPECT_FALSE(Archive::ExtractZip(_zip, _target, {.MaxEntryBytes = 3000, .MaxTotalBytes = 5999}).Ok());
    EXPECT_TRUE(Archive::ExtractZip(_zip, _target, {.MaxEntryBytes = 3000, .MaxTotalBytes = 6000}).Ok());
}

TEST_F(ZipTest, AStopEndsTheExtractionBeforeTheNextEntry) {
    WriteZip(_zip, {{"a.json", "a"}, {"b.json", "b"}});
    std::stop_source stop;
    // The stop is requested before the call, so not even the first entry may be written.
    stop.request_stop();
    const auto status = Archive::ExtractZip(_zip, _target, {}, stop.get_token());
    EXPECT_EQ(status.Error(), "The extraction was stopped");
    EXPECT_FALSE(fs::exists(_target / "a.json"));
}

// Counts direct children only, which is enough for the flat names used with it.
std::size_t FileCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Steps frames until the task ends (the worker runs in real time; the frames in virtual time).
template <class T>
bool StepUntilDone(Engine::Runtime& runtime, const Engine::Task<T>& task) {
    // The real-time deadline turns a task that never completes into a failed assertion instead of
    // a hung test run.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < until) {
        runtime.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return task.IsCompleted();
}

TEST_F(ZipTest, AnExtractionOnAWorkerHandsItsOutcomeToAFrame) {
    Engine::Runtime runtime;
    struct Case {
        std::vector<Entry> entries;
        std::string error;  // empty: a success
    };
    const std::vector<Case> cases{
        {{{"1_0.json", "{}"}, {"2_0.json", "[]"}}, ""},
        {{{"ok.json", "fine"}, {"../after", "escape"}}, "Refused entry \"../after\": a \"..\" component"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.back().name);
        WriteZip(_zip, c.entries);
        Archive::ZipExtraction extraction(_zip, _target);
        const auto done = extraction.Done();
        // The pause gives the worker time to finish. The task must still be open afterwards,
        // because no frame has been stepped.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(done.IsCompleted()) << "only a frame completes it";
        ASSERT_TRUE(StepUntilDone(runtime, done));
        EXPECT_EQ(done.Result().Error(), c.error);
    }
    EXPECT_EQ(ReadText(_target / "2_0.json"), "[]");
    EXPECT_TRUE(WrittenOutside().empty());
}

TEST_F(ZipTest, AnExtractionThatEndsStopsItsWorkerAndIsNeverCompleted) {
    Engine::Runtime runtime;
    std::vector<Entry> many;
    // The large number of entries keeps the worker busy long enough for the end of the scope below
    // to interrupt it.
    for (int i = 0; i < 2000; ++i) many.push_back({std::to_string(i) + ".json", std::string(4096, 'x')});
    WriteZip(_zip, many);
    // The task is kept outside the scope so that it can still be examined after its extraction is
    // gone.
    Engine::Task<Archive::Status> stopped;
    {
        Archive::ZipExtraction extraction(_zip, _target);
        stopped = extraction.Done();
    }  // returns once the worker has stopped
    const std::size_t written = FileCount(_target);
    EXPECT_LT(written, many.size()) << "it stopped before the end";

    // Finished but not yet handed over when it ends: the frame that drains the result drops it.
    WriteZip(_zip, {{"small.json", "s"}});
    Engine::Task<Archive::Status> finished;
    {
        Archive::ZipExtraction extraction(_zip, _target);
        finished = extraction.Done();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // This waits for the file and not for the task, since completing the task would take a
        // frame and none may run yet.
        while (!fs::exists(_target / "small.json") && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // and its result posted
    }
    // Both extractions have ended by now; a result that wasn't dropped would complete its task
    // during these frames.
    runtime.RunFrames(3);
    EXPECT_FALSE(stopped.IsCompleted());
    EXPECT_FALSE(finished.IsCompleted());
    // The one extra file is small.json from the second extraction.
    EXPECT_EQ(FileCount(_target), written + 1) << "nothing was written after the end";
}

// No Engine::Runtime exists in this test, so there would be no frame to complete the task, and the
// constructor throws.
TEST(ZipExtraction, WithoutARuntimeIsAProgrammingError) {
    EXPECT_THROW(Archive::ZipExtraction("absent.zip", "."), std::logic_error);
}

}  // namespace
