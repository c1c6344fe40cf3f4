/*
 * Ties a folder on disk to the lifetime of an object, with file system errors collected as codes
 * so that one helper decides which of them are thrown. Clear and Create can be called repeatedly,
 * while Dispose also marks the storage as finished.
 */
#include "core/Levels/TempStorage.h"

#include <system_error>
#include <utility>

#include "platform/engine/Log.h"

namespace Tidewell {

namespace {

// Access errors are the caller's to handle; anything else the file system reports is an input/output error.
void PassAccessErrors(const char* what, const std::filesystem::path& path, const std::error_code& error) {
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted)
        throw std::filesystem::filesystem_error(what, path, error);
}

}  // namespace

TempStorage::TempStorage(std::filesystem::path path, bool overwrite) : _path(std::move(path)) {
    if (overwrite) Clear();
    Create();
}

TempStorage::~TempStorage() {
    // An exception leaving a destructor would end the program, so a failed deletion is only logged
    // here.
    if (_disposed) return;
    try {
        Dispose();
    } catch (const std::exception& exception) {
        Engine::Log::Error("Unable to delete the temporary folder {0}: {1}", _path.string(), exception.what());
    }
}

void TempStorage::Clear() {
    std::error_code error;
    if (!std::filesystem::exists(_path, error)) return;
    std::filesystem::remove_all(_path, error);
    PassAccessErrors("Unable to delete the temporary folder", _path, error);
}

void TempStorage::Create() {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    PassAccessErrors("Unable to create the temporary folder", _path, error);
}

void TempStorage::Dispose() {
    // Set before Clear, so that if Clear throws, the destructor does not try the deletion again.
    _disposed = true;
    Clear();
}

}  // namespace Tidewell
