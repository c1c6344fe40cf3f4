#pragma once
// A transaction for as long as the object lives: Commit() makes the changes last; leaving the scope without
// it (an exception on the way) rolls them back. Transactions do not nest.
namespace Storage {

class Database;

class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();
    void Rollback();
    bool Active() const { return _active; }

private:
    Database& _database;
    bool _active = false;
};

}  // namespace Storage
