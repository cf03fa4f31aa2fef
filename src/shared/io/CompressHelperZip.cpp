/*
 * Packs and unpacks Zip archives through libzip, in memory or on disk. Data enters as a `Source`,
 * a reference-counted handle over bytes or a file; an `Archive` opens one as its container and
 * takes others as entries. `Add` only notes an entry: contents are read and the container is
 * written in `Finish`, so bytes and files must last until then. An archive dropped before
 * `Finish`, for example by a throw, is discarded with its changes.
 */
#include <zip.h>

#include <array>
#include <fstream>
#include <memory>

#include "shared/core/Errors.h"
#include "shared/io/CompressHelper.h"
#include "shared/io/FileHelper.h"
#include "shared/text/StringHelper.h"

namespace velmor {
namespace {

namespace fs = std::filesystem;

constexpr int DefaultLevel = 6;

// Makes a deleter type out of a C release function, so that a `unique_ptr` can hold libzip's
// handles and release them when a step throws.
template <auto Free>
struct Freer {
    void operator()(auto* handle) const { Free(handle); }
};
using Source = std::unique_ptr<zip_source_t, Freer<zip_source_free>>;

[[noreturn]] void Fail(std::string_view reason) {
    Throw<std::runtime_error>(fmt::format("zip: {}", reason));
}

Source Owned(zip_source_t* source) {
    if (!source) Fail("cannot open the data");
    return Source(source);
}

// The source points at `data` without copying or owning it, so the bytes must outlive every use of
// it.
Source MemorySource(ByteView data) {
    return Owned(zip_source_buffer_create(data.data(), data.size(), 0, nullptr));
}

Source FileSource(const fs::path& file) {
    return Owned(zip_source_file_create(file.c_str(), 0, -1, nullptr));
}

/// Calls `read(buffer, size)` until it gives 0, handing each chunk to `take`. False when a read fails.
bool ReadChunks(auto read, auto take) {
    std::array<std::uint8_t, 2048> chunk;
    zip_int64_t count = 0;
    while ((count = read(chunk.data(), chunk.size())) > 0) take(ByteView(chunk).first(count));
    // A count of 0 is the end of the data, a negative one an error.
    return count == 0;
}

auto AppendTo(Bytes& bytes) {
    return [&bytes](ByteView chunk) { bytes.insert(bytes.end(), chunk.begin(), chunk.end()); };
}

class Archive {
public:
    Archive(const Source& source, int flags, std::string password) : _password(std::move(password)) {
        zip_error_t error;
        zip_error_init(&error);
        const std::unique_ptr<zip_error_t, Freer<zip_error_fini>> errorEnder(&error);
        _zip.reset(zip_open_from_source(source.get(), flags, &error));
        if (!_zip) Fail(zip_error_strerror(&error));
        // A successful open takes over one reference to the source. The extra one counted here
        // leaves the caller's `Source` its own, so that both can release theirs.
        zip_source_keep(source.get());
    }

    zip_int64_t Count() const { return zip_get_num_entries(_zip.get(), 0); }

    std::string Name(zip_int64_t index) const {
        const char* name = zip_get_name(_zip.get(), index, 0);
        Check(name != nullptr);
        return name;
    }

    void Read(zip_int64_t index, auto take) const {
        const std::unique_ptr<zip_file_t, Freer<zip_fclose>> entry(
            zip_fopen_index_encrypted(_zip.get(), index, 0, _password.empty() ? nullptr : _password.c_str()));
        Check(entry != nullptr);
        const auto read = [&](void* buffer, std::size_t size) { return zip_fread(entry.get(), buffer, size); };
        if (!ReadChunks(read, take)) Fail(zip_file_strerror(entry.get()));
    }

    void Add(const std::string& name, const Source& content, int level) {
        const zip_int64_t index = zip_file_add(_zip.get(), name.c_str(), content.get(), ZIP_FL_ENC_GUESS);
        Check(index >= 0);
        // As in the constructor, the archive has taken one reference. The caller's may go at once,
        // although the content is read only in `Finish`.
        zip_source_keep(content.get());
        Check(zip_set_file_compression(_zip.get(), index, level == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level) == 0);
        if (_password.empty()) return;
        Check(zip_file_set_encryption(_zip.get(), index, ZIP_EM_TRAD_PKWARE, _password.c_str()) == 0);
    }

    void Finish() {
        Check(zip_close(_zip.get()) == 0);
        // A successful `zip_close` has freed the handle, so it is let go here, or the deleter
        // would discard it a second time. After a failed one `Check` still reads the error from
        // it, and the deleter discards it.
        std::ignore = _zip.release();
    }

private:
    void Check(bool succeeded) const {
        if (!succeeded) Fail(zip_strerror(_zip.get()));
    }

    std::unique_ptr<zip_t, Freer<zip_discard>> _zip;
    std::string _password;
};

[[noreturn]] void ThrowNotFound(const fs::path& path) {
    throw fs::filesystem_error("zip", path, std::make_error_code(std::errc::no_such_file_or_directory));
}

/// libzip writes no file for an archive without entries.
void WriteEmptyArchive(const fs::path& file) {
    constexpr std::array<std::uint8_t, 22> EndRecord{'P', 'K', 5, 6};
    // `AppendBytes` adds to what is there, so an older archive has to go first.
    fs::remove(file);
    FileHelper::AppendBytes(file, EndRecord);
}

// Keeps entries below `folder` by their names: "a/../b.txt" is resolved to "b.txt" and accepted,
// "a/../../b.txt" to "../b.txt" and refused. Backslashes are turned first, so "..\b.txt" is
// refused as well.
fs::path PathInside(const fs::path& folder, const std::string& entryName) {
    const fs::path relative = fs::path(FileHelper::GetCommonPath(entryName)).lexically_normal();
    if (relative.empty() || relative.is_absolute() || *relative.begin() == "..") {
        Fail(fmt::format("the entry '{}' lies outside the target folder", entryName));
    }
    return folder / relative;
}

}  // namespace

Bytes CompressHelper::ZipCompressBytes(ByteView data, const std::string& passWord) {
    if (data.empty()) return {};
    // The empty buffer that the archive is written into. It has to outlast `Finish`, because the
    // result is read back from it below.
    const Source memory = MemorySource({});
    Archive archive(memory, ZIP_TRUNCATE, passWord);
    archive.Add("zipfile", MemorySource(data), DefaultLevel);
    archive.Finish();

    Bytes zipped;
    const auto read = [&](void* buffer, std::size_t size) { return zip_source_read(memory.get(), buffer, size); };
    if (zip_source_open(memory.get()) != 0 || !ReadChunks(read, AppendTo(zipped))) Fail("cannot read the archive back");
    return zipped;
}

Bytes CompressHelper::ZipDeCompressBytes(ByteView data, const std::string& passWord) {
    Bytes content;
    if (!data.empty()) Archive(MemorySource(data), ZIP_RDONLY, passWord).Read(0, AppendTo(content));
    return content;
}

Bytes CompressHelper::ZipCompressString(std::string_view mes, const std::string& passWord) {
    return ZipCompressBytes(StringHelper::ToUtf8(mes), passWord);
}

std::string CompressHelper::ZipDeCompressString(ByteView data, const std::string& passWord) {
    return StringHelper::Utf8ToString(ZipDeCompressBytes(data, passWord));
}

void CompressHelper::ZipCommpressFile(const fs::path& path, const fs::path& targetFile, const std::string& passWord,
                                      int level) {
    if (!fs::exists(path)) ThrowNotFound(path);
    const bool isFolder = fs::is_directory(path);
    std::vector<std::string> files;
    isFolder ? FileHelper::GetAllFiles(files, path) : files.push_back(path);
    if (files.empty()) return WriteEmptyArchive(targetFile);

    Archive archive(FileSource(targetFile), ZIP_CREATE | ZIP_TRUNCATE, passWord);
    for (const fs::path file : files) {
        // Names are relative to the folder: "/data/maps/x/1.bin" below "/data/maps" becomes
        // "x/1.bin". A single file keeps only its own name.
        const fs::path name = isFolder ? file.lexically_relative(path) : file.filename();
        archive.Add(FileHelper::GetCommonPath(name.string()), FileSource(file), level);
    }
    archive.Finish();
}

void CompressHelper::ZipDeCommpressFile(const fs::path& zipFile, const fs::path& targetDir,
                                        const std::string& passWord) {
    if (!fs::is_regular_file(zipFile)) ThrowNotFound(zipFile);
    // Without a target, "/in/pack.zip" goes to "/in/pack".
    const fs::path folder = targetDir.empty() ? zipFile.parent_path() / zipFile.stem()
                                              : fs::path(FileHelper::GetCommonPath(targetDir.string()));
    fs::create_directories(folder);

    const Archive archive(FileSource(zipFile), ZIP_RDONLY, passWord);
    for (zip_int64_t index = 0; index < archive.Count(); ++index) {
        const fs::path path = PathInside(folder, archive.Name(index));
        fs::create_directories(path.parent_path());
        // A folder entry such as "maps/" ends in a separator: its `parent_path` is the folder
        // itself, made just above, and there is no file to write.
        if (!path.has_filename()) continue;

        // Beside its place first, so that a wrong password or a corrupt entry does not cost the file that is there.
        const fs::path partial = path.string() + ".partial";
        try {
            std::ofstream file;
            file.exceptions(std::ios::failbit | std::ios::badbit);
            file.open(partial, std::ios::binary);
            archive.Read(index, [&](ByteView chunk) {
                file.write(reinterpret_cast<const char*>(chunk.data()), std::ssize(chunk));
            });
            // Closing brings out a late write error while the old file is still in place; only
            // then does the rename replace it.
            file.close();
            fs::rename(partial, path);
        } catch (...) {
            fs::remove(partial);
            throw;
        }
    }
}

}  // namespace velmor
