/*
 * Extracts a zip archive entry by entry into an existing folder. ExtractZip resolves the target,
 * opens the archive and checks each file entry's name, type, declared size and real destination
 * before CopyEntry writes it. The running total of decompressed bytes is shared by all entries,
 * and the stop token is polled between entries and between blocks. The first problem ends the
 * extraction with a failed Status, and the handle types release the archive, entry and file on
 * every return.
 */
#include "platform/archive/Zip.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <system_error>

namespace Archive {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t BufferBytes = 4096;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }  // read-only: nothing to write back
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;

// CopyEntry owns the entry handle, so an entry is closed before the archive it reads from.
struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

// Owns a file descriptor and closes it on early returns; a negative value means there is none.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _fd; }
    // Closing reports the last write errors of some file systems.
    bool Close() {
        const int fd = _fd;
        // Cleared before closing, so the destructor cannot close the same number again after the
        // system has given it to another file.
        _fd = -1;
        return ::close(fd) == 0;
    }

private:
    int _fd;
};

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Why a name may not be written below the target, or empty when it may.
std::string RefusedName(std::string_view name) {
    if (name.empty()) return "an empty name";
    if (name.front() == '/') return "an absolute path";
    if (name.find('\\') != std::string_view::npos) return "a backslash";
    if (name.size() > 1 && name[1] == ':') return "a drive letter";
    if (name.find('\0') != std::string_view::npos) return "a zero byte";
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        // Whole components are compared: "a/../b" is refused, while "a..b" is an ordinary name.
        if (name.substr(start, end - start) == "..") return "a \"..\" component";
        start = end + 1;
    }
    return {};
}

bool IsSymbolicLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Archives made on Unix keep the file mode in the upper 16 bits: attributes 0xA1FF0000 give
    // mode 0xA1FF, whose type bits are those of a symbolic link.
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16U) & S_IFMT) == S_IFLNK;
}

bool Inside(const fs::path& path, const fs::path& folder) {
    // Compares component by component, not as text, so /data/levels2 is not inside /data/levels.
    // The folder counts as inside itself.
    auto [folderEnd, pathIt] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return folderEnd == folder.end();
}

Status Stopped() { return Status::Failure("The extraction was stopped"); }

// Streams one entry to its file. `total` carries over from the earlier entries, so the archive
// limit covers them together.
Status CopyEntry(zip_t* archive, zip_uint64_t index, const std::string& name, const fs::path& file,
                 const ZipLimits& limits, std::uint64_t& total, const std::stop_token& stop) {
    EntryHandle entry(zip_fopen_index(archive, index, 0));
    if (!entry) return Status::Failure("Unable to read " + Quoted(name) + ": " + zip_strerror(archive));

    // Never through a link already standing at the file's place.
    Descriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (out.Get() < 0) return Status::Failure("Unable to create " + file.string() + ": " + std::strerror(errno));

    std::array<char, BufferBytes> buffer{};
    std::uint64_t written = 0;
    for (;;) {
        if (stop.stop_requested()) return Stopped();
        const zip_int64_t count = zip_fread(entry.get(), buffer.data(), buffer.size());
        if (count < 0) return Status::Failure("Unable to read " + Quoted(name) + ": " + zip_file_strerror(entry.get()));
        if (count == 0) break;
        const auto size = static_cast<std::uint64_t>(count);
        written += size;
        total += size;
        // Both limits count the bytes really decompressed, because the size declared in the
        // archive may be absent or wrong. They are checked before the block is written, so no byte
        // beyond a limit reaches the file.
        if (written > limits.MaxEntryBytes)
            return Status::Failure("The entry " + Quoted(name) + " is larger than " +
                                   std::to_string(limits.MaxEntryBytes) + " bytes");
        if (total > limits.MaxTotalBytes)
            return Status::Failure("The archive is larger than " + std::to_string(limits.MaxTotalBytes) + " bytes");
        std::size_t done = 0;
        while (done < size) {
            // write may take only part of the block or be interrupted by a signal, so the loop
            // goes on from `done` until the whole block is out.
            const ssize_t step = ::write(out.Get(), buffer.data() + done, size - done);
            if (step < 0 && errno == EINTR) continue;
            if (step <= 0) return Status::Failure("Unable to write " + file.string() + ": " + std::strerror(errno));
            done += static_cast<std::size_t>(step);
        }
    }
    // Closed explicitly, since the destructor would discard a late write error and the entry would
    // pass as complete.
    if (!out.Close()) return Status::Failure("Unable to write " + file.string() + ": " + std::strerror(errno));
    return {};
}

}  // namespace

Status ExtractZip(const fs::path& zipPath, const fs::path& targetFolder, ZipLimits limits, std::stop_token stop) {
    std::error_code error;
    // Resolves links in the target itself, so that Inside later compares two real paths.
    const fs::path target = fs::canonical(targetFolder, error);
    if (error || !fs::is_directory(target, error))
        return Status::Failure("The target folder " + targetFolder.string() + " does not exist");

    int code = 0;
    ArchiveHandle archive(zip_open(zipPath.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        // The message is copied into the Status before zip_error_fini releases the error it comes
        // from.
        Status failure = Status::Failure("Unable to open " + zipPath.string() + ": " + zip_error_strerror(&zipError));
        zip_error_fini(&zipError);
        return failure;
    }

    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (stop.stop_requested()) return Stopped();
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0 || (stat.valid & ZIP_STAT_NAME) == 0)
            return Status::Failure("Unable to read entry " + std::to_string(i) + ": " + zip_strerror(archive.get()));
        const std::string name = stat.name;
        // Skipped ahead of the name checks; nothing is written for such an entry.
        if (name.ends_with('/')) continue;  // a folder

        if (const std::string reason = RefusedName(name); !reason.empty())
            return Status::Failure("Refused entry " + Quoted(name) + ": " + reason);
        if (IsSymbolicLink(archive.get(), index))
            return Status::Failure("Refused entry " + Quoted(name) + ": a symbolic link");
        // Refuses an oversized entry early, before its file is created or truncated. CopyEntry
        // still counts the actual bytes.
        if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limits.MaxEntryBytes)
            return Status::Failure("The entry " + Quoted(name) + " is larger than " +
                                   std::to_string(limits.MaxEntryBytes) + " bytes");

        const fs::path file = (target / name).lexically_normal();
        // Resolves links among the existing folders. If target/a is a link to a folder elsewhere,
        // the entry "a/b" passes the name checks but resolves outside the target and is refused
        // below.
        const fs::path folder = fs::canonical(file.parent_path(), error);
        if (error || !fs::is_directory(folder, error))
            return Status::Failure("Refused entry " + Quoted(name) + ": its folder does not exist");
        // The file name is empty for a name such as "a/.", which normalises to "a/".
        if (!Inside(folder, target) || file.filename().empty())
            return Status::Failure("Refused entry " + Quoted(name) + ": outside the target folder");

        // A bundle is unpacked into the folder it was downloaded to: never over the archive being read.
        if (fs::equivalent(folder / file.filename(), zipPath, error))
            return Status::Failure("Refused entry " + Quoted(name) + ": it would replace the archive");

        // Writes to the resolved folder that was just checked, not to the path as spelled in the
        // archive.
        if (Status copied = CopyEntry(archive.get(), index, name, folder / file.filename(), limits, total, stop);
            !copied)
            return copied;
    }
    return {};
}

}  // namespace Archive
