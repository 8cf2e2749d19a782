#include "pipeline/import/import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <memory>

#include "pipeline/import/bmp_reader.h"
#include "pipeline/import/gif_reader.h"
#include "pipeline/import/jpeg_reader.h"
#include "pipeline/import/picture_size.h"
#include "platform/error.h"
#include "platform/huge_pages.h"

namespace greyport {

namespace {

[[noreturn]] void CannotOpen(const std::string& path) { throw Error("Cannot open file " + path); }

struct FileDescriptor {
    int fd;
    ~FileDescriptor() {
        if (fd >= 0) ::close(fd);
    }
};

// The whole file; a file that cannot be opened or read, a folder included,
// is "Cannot open file <path>".
FileBytes ReadWholeFile(const std::string& path) {
    const FileDescriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode)) CannotOpen(path);
    // The size is only a first guess (the file may not be a regular one, or
    // may change); one byte more lets the first read past it see the end.
    FileBytes bytes;
    bytes.reserve(S_ISREG(info.st_mode) ? static_cast<std::size_t>(info.st_size) + 1 : 65536);
    AdviseHugePages(bytes.data(), bytes.capacity());
    bytes.resize(bytes.capacity());
    std::size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t got = ::read(file.fd, bytes.data() + filled, bytes.size() - filled);
        if (got == 0) break;
        if (got < 0 && errno != EINTR) CannotOpen(path);
        if (got > 0) filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

using Loader = std::unique_ptr<PictureDecoder> (*)(FileBytes);

Loader loaderFor(const std::string& extension) {
    if (extension == ".bmp") return LoadBmp;
    if (extension == ".gif") return LoadGif;
    if (extension == ".jpg") return LoadJpeg;
    return nullptr;
}

void drawPicture(Loader load, FileBytes bytes, Bitmap& sourcebitmap, std::int64_t maxPixels) {
    const std::unique_ptr<PictureDecoder> decoder = load(std::move(bytes));
    CheckPictureSize(decoder->width(), decoder->height(), maxPixels);
    sourcebitmap.setWidth(decoder->width());
    sourcebitmap.setHeight(decoder->height());
    decoder->drawInto(sourcebitmap);
}

}  // namespace

std::string ExtensionOf(const std::string& path) {
    const auto dot = path.find_last_of('.');
    const auto separator = path.find_last_of("/\\:");
    if (dot == std::string::npos || (separator != std::string::npos && dot < separator)) return {};
    std::string extension = path.substr(dot);
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

std::string UnknownTypeMessage(const std::string& extension) {
    return "Sorry, I don't know what to do with a " + extension + " file.";
}

ImportOutcome ImportPicture(const std::string& path, const std::string& extension, Bitmap& sourcebitmap,
                            std::int64_t maxPixels) {
    const Loader load = loaderFor(extension);
    if (load == nullptr) return ImportOutcome::UnknownType;
    drawPicture(load, ReadWholeFile(path), sourcebitmap, maxPixels);
    return ImportOutcome::Imported;
}

ImportOutcome ImportPictureBytes(FileBytes bytes, const std::string& extension, Bitmap& sourcebitmap,
                                 std::int64_t maxPixels) {
    const Loader load = loaderFor(extension);
    if (load == nullptr) return ImportOutcome::UnknownType;
    drawPicture(load, std::move(bytes), sourcebitmap, maxPixels);
    return ImportOutcome::Imported;
}

}  // namespace greyport
