/*
 * Follows a temporary folder on the real disk from construction, which creates or empties it, to
 * disposal, which deletes it with its content. Disposal happens by an explicit call or in the
 * destructor, and it takes effect once.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "core/Levels/TempStorage.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

TEST(TempStorageTest, OverwriteEmptiesAnExistingFolderAndDisposeDeletesIt) {
    TestKit::TempFolder root("temp-storage");
    root.Write("tmp/old.json", "old");
    root.Write("tmp/sub/deep.json", "old");

    Tidewell::TempStorage storage(root / "tmp", true);
    EXPECT_EQ(storage.Path(), root / "tmp");
    EXPECT_TRUE(fs::is_directory(root / "tmp"));
    EXPECT_TRUE(fs::is_empty(root / "tmp"));

    root.Write("tmp/new.json", "new");
    storage.Dispose();
    EXPECT_FALSE(fs::exists(root / "tmp"));
}

TEST(TempStorageTest, WithoutOverwriteKeepsContentAndCreatesParents) {
    TestKit::TempFolder root("temp-storage");
    root.Write("kept/a.json", "a");
    {
        Tidewell::TempStorage kept(root / "kept", false);
        EXPECT_TRUE(fs::exists(root / "kept" / "a.json"));
        Tidewell::TempStorage deep(root / "x" / "y" / "z", false);
        EXPECT_TRUE(fs::is_directory(root / "x" / "y" / "z"));
    }
    // The destructor disposes.
    EXPECT_FALSE(fs::exists(root / "kept"));
    EXPECT_FALSE(fs::exists(root / "x" / "y" / "z"));
}

TEST(TempStorageTest, DisposingAfterTheFolderMovedAwayDoesNothing) {
    TestKit::TempFolder root("temp-storage");
    {
        Tidewell::TempStorage storage(root / "tmp", true);
        root.Write("tmp/1_0.json", "level");
        // The move leaves nothing at the storage's path, so disposal must accept a missing folder.
        // It still counts as disposed, and the destructor then leaves the newly created folder
        // alone.
        fs::rename(root / "tmp", root / "chain");
        storage.Dispose();
        // A folder that appears at the path after disposal is not the storage's any more.
        fs::create_directory(root / "tmp");
    }
    EXPECT_TRUE(fs::exists(root / "chain" / "1_0.json"));
    EXPECT_TRUE(fs::exists(root / "tmp"));
}

TEST(TempStorageTest, DeniedAccessReachesTheCaller) {
    // The superuser passes permission checks, so the exceptions expected below would not come.
    if (::geteuid() == 0) GTEST_SKIP() << "root is never denied";
    TestKit::TempFolder root("temp-storage");
    fs::create_directory(root / "locked");
    // Without the write permission no entry can be created inside, though the folder can still be
    // entered and listed.
    fs::permissions(root / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(Tidewell::TempStorage(root / "locked" / "tmp", false), fs::filesystem_error);

    root.Write("open/inner/file.json", "x");
    Tidewell::TempStorage storage(root / "open", false);
    // Deleting a file needs write permission on the folder that holds it, so clearing fails at
    // inner/file.json.
    fs::permissions(root / "open" / "inner", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(storage.Clear(), fs::filesystem_error);
    // The rights must be back before the destructors run, because the storage and the root folder
    // both delete what lies below them.
    fs::permissions(root / "open" / "inner", fs::perms::owner_all);
    fs::permissions(root / "locked", fs::perms::owner_all);
}

}  // namespace
