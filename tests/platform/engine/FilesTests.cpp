/*
 * Checks the file functions against a real temporary folder: atomic writes, setting a file aside,
 * listing, moving, deleting and the results they return on failure. Each test gets its own folder
 * from the fixture, so names and listings can be compared exactly. Expected failures come back as
 * results that carry an error code and a text with the path, and only asking a failed result for
 * its value throws. Several tests also list the folder afterwards, to show that nothing was left
 * behind or lost.
 */
#include "platform/engine/Files.h"

#include <gtest/gtest.h>

#include "tests/support/FifoReader.h"
#include "tests/support/TempFolder.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace Engine {
namespace {

class FilesTest : public ::testing::Test {
protected:
    TestKit::TempFolder _folder{"files"};
};

TEST_F(FilesTest, WriteAtomicReplacesWholeAndLeavesNoTemporary) {
    auto file = _folder / "state.json";
    ASSERT_TRUE(Files::WriteAtomic(file, std::string(10000, 'a')));
    // Shorter than the text it replaces: writing over the old bytes without truncating would leave
    // a tail of the 10000 letters.
    ASSERT_TRUE(Files::WriteAtomic(file, "short"));
    EXPECT_EQ(Files::ReadText(file).Value(), "short");
    // Zero bytes at the start and the end would be lost if the content were treated as a C string,
    // and 255 does not occur in UTF-8 text.
    const std::vector<std::uint8_t> bytes = {0, 1, 255, 0};
    ASSERT_TRUE(Files::WriteAtomic(file, std::span(bytes)));
    EXPECT_EQ(Files::ReadBytes(file).Value(), bytes);
    EXPECT_EQ(Files::ListFiles(_folder).Value(), std::vector<std::string>{"state.json"});
}

// A rename over a pipe or a device would leave a file where the node was: such a target is written in place,
// and a folder is refused.
TEST_F(FilesTest, WriteAtomicWritesAPipeInPlaceAndRefusesAFolder) {
    const std::string picture(200000, 'p');  // more than a pipe holds at once
    {
        TestKit::FifoReader pipe(_folder / "read.png");
        // The reader has to exist before the write starts, because a pipe without one makes the
        // write fail, as the second half of this test shows.
        ASSERT_TRUE(Files::WriteAtomic(pipe.Path(), picture));
        EXPECT_EQ(pipe.Take(), picture);
        // Still a pipe: a rename would have put a regular file under this name.
        EXPECT_EQ(std::filesystem::status(pipe.Path()).type(), std::filesystem::file_type::fifo);
    }
    // Nobody reads this one: the write fails at once rather than waiting for a reader.
    const auto unread = _folder / "unread.png";
    ASSERT_EQ(::mkfifo(unread.c_str(), 0600), 0);
    EXPECT_FALSE(Files::WriteAtomic(unread, picture));
    EXPECT_EQ(std::filesystem::status(unread).type(), std::filesystem::file_type::fifo);

    ASSERT_TRUE(Files::CreateFolder(_folder / "shots.png"));
    // A file inside the folder shows that the refused write neither emptied nor replaced it.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "shots.png" / "old.png", "kept"));
    auto folder = Files::WriteAtomic(_folder / "shots.png", picture);
    EXPECT_FALSE(folder);
    EXPECT_EQ(folder.Code(), std::errc::is_a_directory);
    EXPECT_EQ(Files::ReadText(_folder / "shots.png" / "old.png").Value(), "kept");
    // ListFiles counts regular files of this folder only: unread.png is a pipe and shots.png a
    // folder, so the list is empty although both are there.
    EXPECT_TRUE(Files::ListFiles(_folder).Value().empty()) << "no temporary file is left";
}

TEST_F(FilesTest, KeepAsideMovesAFileToTheFirstFreeNumber) {
    const auto file = _folder / "payments.s3db";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    // Takes number 2 in advance, so the numbering has a gap at 1 and an obstacle after it.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "payments.s3db.corrupt-2", "kept by hand"));
    auto first = Files::KeepAside(file);
    ASSERT_TRUE(first) << first.Error();
    EXPECT_EQ(first.Value(), _folder / "payments.s3db.corrupt-1");
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    auto second = Files::KeepAside(file);
    ASSERT_TRUE(second) << second.Error();
    // The first call found 1 free. Now 1 and 2 are both taken, so the second call has to go on to
    // 3.
    EXPECT_EQ(second.Value(), _folder / "payments.s3db.corrupt-3") << "never over an earlier one";
    EXPECT_EQ(Files::ReadText(_folder / "payments.s3db.corrupt-1").Value(), "first");
    EXPECT_EQ(Files::ReadText(_folder / "payments.s3db.corrupt-2").Value(), "kept by hand");
    EXPECT_EQ(Files::ReadText(_folder / "payments.s3db.corrupt-3").Value(), "second");
    EXPECT_FALSE(Files::Exists(file));
    // The file was moved, not copied, so a further call has nothing to set aside and says so with
    // an error code.
    EXPECT_EQ(Files::KeepAside(file).Code(), std::errc::no_such_file_or_directory);
}

TEST_F(FilesTest, FailuresComeBackAsResultsNamingThePath) {
    auto missing = _folder / "missing.txt";
    auto read = Files::ReadText(missing);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(read.Error().find(missing.string()), std::string::npos);
    // Asking a failed result for its value is a programming error, so callers have to test the
    // result first.
    EXPECT_THROW(read.Value(), std::logic_error);

    // A regular file where a folder should be fails even for root, unlike permissions.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "plain", "x"));
    auto write = Files::WriteAtomic(_folder / "plain" / "inner.txt", "data");
    ASSERT_FALSE(write);
    // The error must name the file the caller asked for; a message about the temporary file or the
    // parent alone would not help a reader of the log.
    EXPECT_NE(write.Error().find("inner.txt"), std::string::npos);
    EXPECT_FALSE(Files::CreateFolder(_folder / "plain" / "sub"));
    EXPECT_FALSE(Files::ReadText(_folder));  // a folder is not a file
}

TEST_F(FilesTest, RemoveTemporariesRemovesOnlyThatFilesLeftovers) {
    auto file = _folder / "prefs.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "kept"));
    // Imitates what an interrupted write leaves behind: the target's name followed by ".tmp-" and
    // two numbers.
    ASSERT_TRUE(Files::WriteAtomic(_folder / "prefs.json.tmp-1-1", "left over"));
    ASSERT_TRUE(Files::WriteAtomic(_folder / "other.json.tmp-1-1", "someone else's"));
    // The result is the number of files removed. Only prefs.json.tmp-1-1 qualifies: the store
    // itself lacks the suffix, and the third file belongs to another name.
    EXPECT_EQ(Files::RemoveTemporaries(file), 1);
    EXPECT_TRUE(Files::FileExists(file));
    EXPECT_TRUE(Files::FileExists(_folder / "other.json.tmp-1-1"));
}

TEST_F(FilesTest, FoldersCreateListMoveAndDelete) {
    // Missing parents are created along the way: neither Levels nor chain-b exists yet.
    ASSERT_TRUE(Files::CreateFolder(_folder / "Levels" / "chain-b" / "deep"));
    ASSERT_TRUE(Files::CreateFolder(_folder / "Levels" / "chain-a"));
    ASSERT_TRUE(Files::CreateFolder(_folder / "Levels" / "chain-a"));  // existing is fine
    ASSERT_TRUE(Files::WriteAtomic(_folder / "Levels" / "manifest.json", "{}"));
    // The names come back sorted, although chain-b was created first, and only direct children are
    // listed, so "deep" is missing.
    EXPECT_EQ(Files::ListFolders(_folder / "Levels").Value(), (std::vector<std::string>{"chain-a", "chain-b"}));
    EXPECT_EQ(Files::ListFiles(_folder / "Levels").Value(), std::vector<std::string>{"manifest.json"});

    auto moved = Files::Move(_folder / "Levels" / "chain-b", _folder / "Levels" / "chain-a");
    EXPECT_EQ(moved.Code(), std::errc::file_exists);  // never over an existing folder, even an empty one
    ASSERT_TRUE(Files::Move(_folder / "Levels" / "chain-b", _folder / "Levels" / "chain-c"));
    // A move takes the folder's content along.
    EXPECT_TRUE(Files::FolderExists(_folder / "Levels" / "chain-c" / "deep"));

    ASSERT_TRUE(Files::DeleteFolder(_folder / "Levels"));
    EXPECT_FALSE(Files::Exists(_folder / "Levels"));
    EXPECT_TRUE(Files::DeleteFolder(_folder / "Levels"));  // already gone
    // Deleting what is not there counts as success for files as well, so callers need no check
    // beforehand.
    EXPECT_TRUE(Files::DeleteFile(_folder / "none.txt"));
}

TEST_F(FilesTest, DeleteFolderOfALinkKeepsItsTarget) {
    ASSERT_TRUE(Files::CreateFolder(_folder / "target"));
    ASSERT_TRUE(Files::WriteAtomic(_folder / "target" / "keep.txt", "x"));
    std::filesystem::create_directory_symlink(_folder / "target", _folder / "link");
    // Only the link goes. Following it would delete keep.txt in a folder the caller never named.
    ASSERT_TRUE(Files::DeleteFolder(_folder / "link"));
    EXPECT_TRUE(Files::FileExists(_folder / "target" / "keep.txt"));
}

}  // namespace
}  // namespace Engine
