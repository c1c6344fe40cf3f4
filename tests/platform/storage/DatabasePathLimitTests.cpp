#include "platform/storage/DatabasePathLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/storage/Database.h"
#include "tests/support/TempFolder.h"

namespace Storage {
namespace {

// A file whose full path is exactly `length` bytes, inside `root` (which must leave it at least 6), its folders
// made; no name is longer than 106 bytes.
std::filesystem::path FileOfLength(const std::filesystem::path& root, std::size_t length) {
    std::filesystem::path folder = root;
    std::size_t left = length - root.native().size() - 1;
    while (left > 106) {
        folder /= std::string(100, 'd');
        left -= 101;
    }
    std::filesystem::create_directories(folder);
    return folder / (std::string(left - 5, 'x') + ".s3db");
}

TEST(DatabasePathLimit, TheLongestPathItAllowsOpensAndWritesAndOneByteMoreDoesNot) {
    TestKit::TempFolder root{"storage-path"};
    const std::size_t most = DatabasePathLimit::MaxBytes();
    ASSERT_GT(most, root.Path().native().size() + 20);
    const auto longest = FileOfLength(root, most);
    ASSERT_EQ(longest.native().size(), most);
    EXPECT_TRUE(DatabasePathLimit::Fits(longest));
    for (const bool wal : {false, true}) {
        Database db(longest, {.WriteAheadLog = wal});
        db.Execute("CREATE TABLE IF NOT EXISTS t (a)");
        db.Execute("INSERT INTO t VALUES (1)");
    }

    const auto tooLong = FileOfLength(root, most + 1);
    ASSERT_EQ(tooLong.native().size(), most + 1);
    EXPECT_FALSE(DatabasePathLimit::Fits(tooLong));
    EXPECT_THROW(Database{tooLong}, DatabaseError);
}

}  // namespace
}  // namespace Storage
