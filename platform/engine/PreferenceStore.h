#pragma once
// The preference store: typed values under text keys, kept in one JSON file.
//
// Writes are coalesced. Tied to a frame loop (WriteAtFrameEnds), a change only marks the store, and the whole
// store goes to disk in one crash-safe replace (see Files::WriteAtomic) at the end of the frame: many changes in
// a frame are one write, and a frame never writes more than once unless a caller asks. A caller that must know a
// value is on disk before it goes on (a purchase's grant, a level's result in the saved profile) calls Save(),
// which writes now, or makes its changes in a Batch, which writes once at its end. The frame in which the
// application is paused (sent to the background) ends with a write even after a failed one, and destroying the
// store writes what is left, so a clean quit loses nothing; a kill loses only the changes of the frame under way
// that no Save() or Batch covered. A store not tied to a frame loop (tools, tests) writes every change at once.
//
// Values keep their type: reading a key as another type gives the default. Bools are ints 1/0, so an int
// written as 1 reads as true. Arrays of ints and of strings live under one key each; strings, also inside
// arrays, round-trip whatever bytes they hold.
//
// Opening never fails: a missing file is an empty store; a file that does not parse is kept aside as
// "<file>.corrupt-<n>", logged, and the store starts empty. A file that cannot be read (permissions, a disk
// error, a folder in its place) stays where it is: the store starts empty and is never saved over it. A failed
// write is logged and returned; the value in memory is set all the same and goes out with the next write: at the
// end of the next frame with a change, at the next Save(), at a pause or when the store ends.
//
// Main thread only.
#include "platform/engine/Connection.h"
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

class Runtime;

class PreferenceStore {
public:
    static constexpr const char* DefaultFileName = "prefs.json";

    explicit PreferenceStore(std::filesystem::path file);
    // Writes what is not yet on disk.
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    bool HasKey(std::string_view key) const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    bool GetBool(std::string_view key, bool defaultValue = false) const;  // an int: any value but 0 is true
    std::vector<int> GetIntArray(std::string_view key, std::vector<int> defaultValue = {}) const;
    std::vector<std::string> GetStringArray(std::string_view key, std::vector<std::string> defaultValue = {}) const;

    // Setters return the status of the write (success when the write is left to a frame's or a batch's end). A key
    // must be valid UTF-8.
    FileStatus SetInt(std::string_view key, int value);
    FileStatus SetFloat(std::string_view key, float value);
    FileStatus SetString(std::string_view key, std::string_view value);
    FileStatus SetBool(std::string_view key, bool value);  // stored as the int 1 or 0
    FileStatus SetIntArray(std::string_view key, std::span<const int> values);
    FileStatus SetStringArray(std::string_view key, std::span<const std::string> values);

    FileStatus DeleteKey(std::string_view key);
    FileStatus DeleteAll();

    // Writes now what is not yet on disk; nothing to write is a success. Inside a batch the outermost batch's end
    // writes it, so the batch stays one write.
    FileStatus Save();
    bool HasUnsavedChanges() const { return _unsaved; }

    // From now on, until the runtime ends, changes are written at the end of each of its frames (see above)
    // instead of at once. The store may outlive the runtime; it writes every change at once again then.
    void WriteAtFrameEnds(Runtime& runtime);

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
    FileStatus Write();
    void Load();
    void KeepAside(const std::string& reason);

    std::filesystem::path _file;
    std::filesystem::path _keptAside;
    std::map<std::string, Value, std::less<>> _values;
    Connection _frameEnds;
    int _batchDepth = 0;
    bool _unsaved = false;
    bool _writeAtFrameEnd = false;  // a change since the last write: the frame's end writes
    bool _paused = false;           // as the runtime was at the last frame's end
    bool _writable = true;
};

}  // namespace Engine
