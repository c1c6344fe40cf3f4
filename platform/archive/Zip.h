#pragma once
// Unpacking zip archives from outside (the level bundles of the content server). Only plain files land, each
// directly at target/name; every entry that could write elsewhere is refused and fails the whole extraction:
//
//     Archive::Status status = Archive::ExtractZip(bundleFile, chainFolder);
//     if (!status) Log::Error("{0}", status.Error());
//
// Refused: empty names, names starting with "/", holding "\", with ":" as second character or with a ".."
// component; symbolic links; names whose folder does not exist (no folder is created) or resolves outside the
// target or would replace the archive itself; an entry over `MaxEntryBytes` or a total over `MaxTotalBytes` once decompressed.
// Files written before a failure stay; the caller removes the target folder. A stop asked through `stop` ends
// the extraction before the next entry or block of data, as a failure. ZipExtraction runs it on a worker thread.
#include <cstdint>
#include <filesystem>
#include <stop_token>

#include "platform/archive/Result.h"

namespace Archive {

struct ZipLimits {
    std::uint64_t MaxEntryBytes = std::uint64_t{64} << 20U;
    std::uint64_t MaxTotalBytes = std::uint64_t{512} << 20U;
};

// The target folder must exist. Folder entries are skipped; an existing file of an entry's name is replaced.
Status ExtractZip(const std::filesystem::path& zipPath, const std::filesystem::path& targetFolder,
                  ZipLimits limits = {}, std::stop_token stop = {});

}  // namespace Archive
