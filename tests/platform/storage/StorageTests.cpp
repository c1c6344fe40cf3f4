#include <gtest/gtest.h>
#include <stdlib.h>
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string>

#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"
#include "platform/storage/Transaction.h"

namespace Storage {
namespace {

struct StorageTest : ::testing::Test {
    TestKit::TempFolder folder{"storage"};
    std::filesystem::path file = folder / "test.s3db";

    static int Count(Database& db) {
        auto select = db.Prepare("SELECT count(*) FROM t");
        EXPECT_TRUE(select.Step());
        return static_cast<int>(select.ColumnInt(0));
    }
};

TEST_F(StorageTest, BoundTextIsStoredAsDataNeverAsSql) {
    const std::string hostile = "x'); DROP TABLE t; --\xD0\x96\n\"";
    {
        Database db(file);
        db.Execute("CREATE TABLE t (id varchar(100), data text)");
        db.Prepare("INSERT INTO t (id, data) VALUES (@Id, @Data)").Bind("@Id", hostile).Bind("@Data", "d").Run();
    }
    Database db(file);  // reopened: the row is on disk
    auto select = db.Prepare("SELECT id, data FROM t WHERE id = @Id");
    select.Bind("@Id", hostile);
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnText(0), hostile);
    EXPECT_EQ(select.ColumnText(1), "d");
    EXPECT_FALSE(select.Step());
    EXPECT_EQ(Count(db), 1);
}

TEST_F(StorageTest, ColumnsReadByTypeAndNullReadsEmpty) {
    Database db(file);
    db.Execute("CREATE TABLE t (a integer, b real, c text)");
    db.Prepare("INSERT INTO t VALUES (@A, @B, @C)")
        .Bind("@A", std::int64_t{1} << 40)
        .Bind("@B", 2.5)
        .BindNull("@C")
        .Run();
    auto select = db.Prepare("SELECT a, b, c FROM t");
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.ColumnCount(), 3);
    EXPECT_EQ(select.ColumnInt(0), std::int64_t{1} << 40);
    EXPECT_DOUBLE_EQ(select.ColumnDouble(1), 2.5);
    EXPECT_TRUE(select.IsNull(2));
    EXPECT_EQ(select.ColumnText(2), "");
}

TEST_F(StorageTest, StatementRunsAgainAfterResetWithNewValuesAndLimitIsBound) {
    Database db(file);
    db.Execute("CREATE TABLE t (id text)");
    auto insert = db.Prepare("INSERT INTO t (id) VALUES (@Id)");
    for (int i = 0; i < 5; ++i) {
        insert.ClearBindings();
        insert.Bind("@Id", std::to_string(i)).Run();
    }
    auto select = db.Prepare("SELECT id FROM t LIMIT @Limit");
    select.Bind("@Limit", 3);
    int rows = 0;
    while (select.Step()) ++rows;
    EXPECT_EQ(rows, 3);
}

TEST_F(StorageTest, TransactionCommitsOrRollsBackWhenLeftWithoutCommit) {
    Database db(file, {.WriteAheadLog = true});
    db.Execute("CREATE TABLE t (id text)");
    {
        Transaction tx(db);
        db.Prepare("INSERT INTO t (id) VALUES (@Id)").Bind("@Id", "kept").Run();
        tx.Commit();
    }
    try {
        Transaction tx(db);
        db.Prepare("INSERT INTO t (id) VALUES (@Id)").Bind("@Id", "dropped").Run();
        throw std::runtime_error("failure half way");
    } catch (const std::runtime_error&) {}
    EXPECT_EQ(Count(db), 1);
    Database other(file);  // a second connection sees only the committed row
    EXPECT_EQ(Count(other), 1);
}

TEST_F(StorageTest, WriteAheadLogIsOnWithNormalSyncWhenAsked) {
    Database db(file, {.WriteAheadLog = true});
    auto mode = db.Prepare("PRAGMA journal_mode");
    ASSERT_TRUE(mode.Step());
    EXPECT_EQ(mode.ColumnText(0), "wal");
    auto sync = db.Prepare("PRAGMA synchronous");
    ASSERT_TRUE(sync.Step());
    EXPECT_EQ(sync.ColumnInt(0), 1);  // NORMAL
}

TEST_F(StorageTest, ErrorsThrowWithSqliteMessage) {
    Database db(file);
    EXPECT_THROW(db.Prepare("SELECT * FROM missing"), DatabaseError);
    db.Execute("CREATE TABLE t (id text)");
    auto insert = db.Prepare("INSERT INTO t (id) VALUES (@Id)");
    EXPECT_THROW(insert.Bind("@Other", "x"), DatabaseError);
    EXPECT_THROW(Database(folder / "no-such-folder" / "x.s3db"), DatabaseError);
    EXPECT_THROW(Database(file).Prepare("NOT SQL"), DatabaseError);
}

}  // namespace
}  // namespace Storage
