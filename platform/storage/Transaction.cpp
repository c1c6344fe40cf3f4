/*
 * Ties a SQLite transaction to an object's life, with _active telling whether a rollback is still
 * owed.
 */
#include "platform/storage/Transaction.h"

#include "platform/storage/Database.h"

namespace Storage {

Transaction::Transaction(Database& database) : _database(database) {
    _database.Execute("BEGIN");
    _active = true;
}

Transaction::~Transaction() {
    if (!_active) return;
    try {
        _database.Execute("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite already rolled back on the error that got us here.
    }
}

void Transaction::Commit() {
    if (!_active) throw DatabaseError("No transaction to commit");
    _database.Execute("COMMIT");
    // Cleared only after COMMIT succeeded: a refused one throws with _active still true, so the
    // destructor rolls back.
    _active = false;
}

void Transaction::Rollback() {
    if (!_active) return;
    // Cleared first, so the destructor does not repeat a ROLLBACK that failed.
    _active = false;
    _database.Execute("ROLLBACK");
}

}  // namespace Storage
