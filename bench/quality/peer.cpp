/*
 * Runs ImageMagick on a laid-out picture and turns its answer into a screen image. PeerRendered
 * writes the layout and a palette of the four screen greys as PGM files into a WorkFolder, passes
 * them to convert through the shell, then reads the raw greys back and divides each by 85 to get
 * its level. The folder lives as long as the call, so it is cleared away on a throw as well.
 */
#include "peer.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace greyport {

namespace {

// Debian's ImageMagick, named in full so that nothing else called convert
// on the path stands in for it.
constexpr const char* kConvert = "/usr/bin/convert";

void writePgm(const std::string& path, const Bitmap& b) {
    std::ofstream out(path, std::ios::binary);
    out << "P5\n" << b.width() << ' ' << b.height() << "\n255\n";
    for (int y = 0; y < b.height(); ++y)
        out.write(reinterpret_cast<const char*>(b.ScanLine(y)), static_cast<std::streamsize>(b.width()));
    // A failed open leaves the stream failed too, so this one test also covers it.
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A work folder of our own, removed with everything in it.
class WorkFolder {
public:
    WorkFolder() {
        char name[] = "/tmp/greyport-peer-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a writable array.
        if (!mkdtemp(name)) throw std::runtime_error("cannot make a work folder");
        path_ = name;
    }
    ~WorkFolder() {
        std::error_code ignored;
        // Failures go into the error code, since a throw from a destructor during unwinding would
        // end the program.
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would remove the folder while the other object still used it.
    WorkFolder(const WorkFolder&) = delete;
    WorkFolder& operator=(const WorkFolder&) = delete;
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace

const std::vector<PeerMethod>& PeerMethods() {
    // PALETTE is no file name: PeerRendered puts the path of its own palette.pgm there.
    static const std::vector<PeerMethod> methods = {
        {"imagemagick floyd-steinberg", {"-dither", "FloydSteinberg", "-remap", "PALETTE"}},
        {"imagemagick ordered o8x8,4", {"-ordered-dither", "o8x8,4"}},
    };
    return methods;
}

Bitmap PeerRendered(const Bitmap& layout, const PeerMethod& method) {
    const WorkFolder work;
    Bitmap palette;
    palette.setSize(4, 1);
    for (int level = 0; level < 4; ++level) palette.ScanLine(0)[level] = static_cast<std::uint8_t>(85 * level);
    writePgm(work / "palette.pgm", palette);
    writePgm(work / "layout.pgm", layout);

    std::string command = std::string(kConvert) + " '" + work / "layout.pgm" + "'";
    for (const std::string& option : method.options)
        command += " '" + (option == "PALETTE" ? work / "palette.pgm" : option) + "'";
    // Raw greys, one byte a pixel, so there is no header to read back.
    command += " -depth 8 'gray:" + work / "screen.raw" + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);

    std::ifstream in(work / "screen.raw", std::ios::binary);
    const std::string greys((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Keeps the indexing below within greys.
    if (greys.size() != static_cast<std::size_t>(layout.width() * layout.height()))
        throw std::runtime_error(method.name + ": convert gave " + std::to_string(greys.size()) + " pixels");
    Bitmap screen = layout;
    for (int y = 0; y < layout.height(); ++y)
        for (int x = 0; x < layout.width(); ++x) {
            // Where char is signed, 170 would read as -86 and fail the multiple-of-85 test.
            const int grey = static_cast<unsigned char>(greys[static_cast<std::size_t>(y * layout.width() + x)]);
            if (grey % 85 != 0) throw std::runtime_error(method.name + ": grey " + std::to_string(grey) + " is no screen grey");
            screen.ScanLine(y)[x] = static_cast<std::uint8_t>(grey / 85);
        }
    return screen;
}

}  // namespace greyport
