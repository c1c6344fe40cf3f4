#pragma once
// The preference store: typed values under text keys, kept in one JSON file.
//
// Every change is written through at once, the whole store in one crash-safe replace (see Files::WriteAtomic),
// so a value is on disk when its setter returns and nothing needs saving on pause or quit. A Batch defers the
// writes of several changes to its end.
//
// Values keep their type: reading a key as another type gives the default. Bools are ints 1/0, so an int
// written as 1 reads as true. Arrays of ints and of strings live under one key each; strings, also inside
// arrays, round-trip whatever bytes they hold.
//
// Opening never fails: a missing file is an empty store; a file that does not parse is kept aside as
// "<file>.corrupt-<n>", logged, and the store starts empty. A file that cannot be read (permissions, a disk
// error, a folder in its place) stays where it is: the store starts empty and is never saved over it. A failed
// write is logged and returned; the value in memory is set all the same and goes out with the next successful
// write.
//
// Main thread only.
#include "platform/engine/Files.h"

#include <filesystem>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class PreferenceStore {
public:
    static constexpr const char* DefaultFileName = "prefs.json";

    explicit PreferenceStore(std::filesystem::path file);
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;  // an int: any value but 0 is true
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const;
    std::vector<std::string> GetStringArray(std::string_view key, std::vector<std::string> defaultValue = {}) const;

    // Setters return the status of the write (success inside a batch). A key must be valid UTF-8.
    FileStatus SetInt(std::string_view key, int value);
    FileStatus SetFloat(std::string_view key, float value);
    FileStatus SetString(std::string_view key, std::string_view value);
    FileStatus SetBool(std::string_view key, bool value);  // stored as the int 1 or 0
    FileStatus SetIntArray(std::string_view key, std::span<const int> values);
    FileStatus SetStringArray(std::string_view key, std::span<const std::string> values);

    FileStatus DeleteKey(std::string_view key);
    FileStatus DeleteAll();

    // Writes now what is not yet on disk (after a failed write); nothing to write is a success.
    FileStatus Save();
    bool HasUnsavedChanges() const { return _unsaved; }

    const std::filesystem::path& File() const { return _file; }
    // Where a store file that did not parse was moved when the store opened; empty when none was.
    const std::filesystem::path& KeptAside() const { return _keptAside; }

    // Defers the writes of the changes made while it lives to its end (batches nest; the outermost writes).
    // A batch must not outlive its store.
    class Batch {
    public:
        explicit Batch(PreferenceStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Ends the batch now and returns the status of its write.
        FileStatus End();

    private:
        PreferenceStore* _store;
    };

private:
    using Value = std::variant<int, float, std::string, std::vector<int>, std::vector<std::string>>;

    template <class T>
    const T* Find(std::string_view key) const;
    FileStatus Put(std::string_view key, Value value);
    FileStatus Changed();
    void Load();
    void KeepAside(const std::string& reason);

    std::filesystem::path _file;
    std::filesystem::path _keptAside;
    std::map<std::string, Value, std::less<>> _values;
    int _batchDepth = 0;
    bool _unsaved = false;
    bool _writable = true;
};

}  // namespace Engine
