/*
 * Exercises the SQLite wrapper on real files in a temporary folder. A Database opens the file,
 * Prepare gives statements to bind, run or step, and a Transaction groups writes. The inner blocks
 * matter: they close a connection before its file is reopened, compared or overwritten. The last
 * two tests separate damage, where the file is moved aside and replaced, from files that must stay
 * where they are.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/Database.h"
#include "platform/storage/Statement.h"
#include "platform/storage/Transaction.h"

namespace Storage {
namespace {

// The whole content of a file.
std::string Bytes(const std::filesystem::path& file) {
    // Binary mode prevents line-end translation, which on some platforms would make the comparison
    // of damaged files inexact.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A table of rows over several pages, then `bytes` written over the file from `offset`.
void Spoil(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    {
        // The block closes the database before the file is overwritten below, so the damage is
        // done to a finished file.
        Database db(file);
        db.Execute("CREATE TABLE t (id varchar(100), data text)");
        Transaction transaction(db);
        auto insert = db.Prepare("INSERT INTO t (id, data) VALUES (@Id, @Data)");
        // 200 rows of over 100 bytes come to more than 20,000 bytes, so an offset of 4096 falls
        // well inside the file.
        for (int i = 0; i < 200; ++i) {
            insert.Bind("@Id", std::to_string(i)).Bind("@Data", std::string(100, 'x')).Run();
            insert.Reset();
        }
        transaction.Commit();
    }
    // Opening for both reading and writing keeps the present content; a plain output stream would
    // empty the file first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out << bytes;
}

// The folder is declared before the path because the path is built from it.
struct StorageTest : ::testing::Test {
    TestKit::TempFolder folder{"storage"};
    std::filesystem::path file = folder / "test.s3db";

    // Works on whichever connection it is given, so a test can compare what two of them see. The
    // table must be named t.
    static int Count(Database& db) {
        auto select = db.Prepare("SELECT count(*) FROM t");
        EXPECT_TRUE(select.Step());
        return static_cast<int>(select.ColumnInt(0));
    }
};

TEST_F(StorageTest, BoundTextIsStoredAsDataNeverAsSql) {
    // Holds a closing quote, a statement, a comment mark, a two-byte UTF-8 character, a line break
    // and a double quote. Pasted into the SQL text it would end the literal early.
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
    // 1 << 40 does not fit in 32 bits; cut down to an int it would read back as 0.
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
    // Null text reads as empty, so only IsNull can tell the two apart.
    EXPECT_TRUE(select.IsNull(2));
    EXPECT_EQ(select.ColumnText(2), "");
}

TEST_F(StorageTest, StatementRunsAgainAfterResetWithNewValuesAndLimitIsBound) {
    Database db(file);
    db.Execute("CREATE TABLE t (id text)");
    auto insert = db.Prepare("INSERT INTO t (id) VALUES (@Id)");
    for (int i = 0; i < 5; ++i) {
        // No separate Reset is called between runs: clearing and binding straight after Run has to
        // work.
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
    // The exception leaves the scope without Commit, so the destructor of tx must roll back. If it
    // did not, the count below would be 2.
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
    // A parameter name that the statement lacks is an error, not silently ignored.
    EXPECT_THROW(insert.Bind("@Other", "x"), DatabaseError);
    EXPECT_THROW(Database(folder / "no-such-folder" / "x.s3db"), DatabaseError);
    // Opening this file succeeds; it is Prepare that throws.
    EXPECT_THROW(Database(file).Prepare("NOT SQL"), DatabaseError);
}

TEST_F(StorageTest, ADamagedFileIsKeptAsideAndANewDatabaseTakesItsPlace) {
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const std::vector<Case> cases = {
        {"no database at all",
         [&] {
             std::ofstream(file, std::ios::binary) << "garbage where a database should be";
             // A leftover log beside the database would be taken for the new file's own, so it has
             // to go as well.
             std::ofstream(folder / "test.s3db-wal", std::ios::binary) << "a log of another file";
         }},
        {"a table page overwritten", [&] { Spoil(file, 4096, std::string(4096, '\xff')); }},
        {"its header overwritten", [&] { Spoil(file, 0, "not the SQLite format"); }},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        (void)std::filesystem::remove(file);
        cases[i].damage();
        // Read before opening, because the constructor moves the damaged file away.
        const std::string damaged = Bytes(file);
        // Kept copies stay in the folder from one case to the next, so the number rises:
        // corrupt-1, corrupt-2, corrupt-3.
        const auto aside = folder / ("test.s3db.corrupt-" + std::to_string(i + 1));
        {
            Database db(file);
            EXPECT_EQ(db.KeptAside(), aside);
            db.Execute("CREATE TABLE t (id varchar(100), data text)");
            db.Prepare("INSERT INTO t (id, data) VALUES (@Id, @Data)").Bind("@Id", "new").Bind("@Data", "d").Run();
        }
        EXPECT_EQ(Bytes(aside), damaged) << "kept as it was";
        // KeptAside tells what this opening did, not what happened earlier, so it is empty for the
        // healthy replacement.
        Database reopened(file);
        EXPECT_TRUE(reopened.KeptAside().empty());
        EXPECT_EQ(Count(reopened), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "test.s3db-wal")) << "no log of the old file is left to the new one";
}

TEST_F(StorageTest, AWholeFileAndOneThatCannotBeOpenedStayWhereTheyAre) {
    // These 15 characters are what an SQLite file starts with already, so the write changes
    // nothing and all 200 rows must remain.
    Spoil(file, 0, "SQLite format 3");  // its own header: nothing spoilt
    {
        Database db(file, {.WriteAheadLog = true});
        EXPECT_TRUE(db.KeptAside().empty());
        EXPECT_EQ(Count(db), 200);
    }
    // A directory cannot be opened as a database, but that is no sign of damage: the constructor
    // throws and nothing is renamed.
    const auto taken = folder / "taken.s3db";
    std::filesystem::create_directory(taken);
    EXPECT_THROW(Database{taken}, DatabaseError);
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_FALSE(std::filesystem::exists(folder / "taken.s3db.corrupt-1"));
}

}  // namespace
}  // namespace Storage
