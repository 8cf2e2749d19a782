// How long the window's event loop is held while it opens and edits big
// pictures: a 16384 x 16384 grey PNG (2^28 pixels in a file of a few hundred
// kilobytes) and a 6000 x 4000 photograph. A heartbeat timer ticks every
// 5 ms; each action is started from the event loop, the loop runs until the
// window has finished it, and the longest gap between two ticks is the
// action's stall. Prints one line per picture and action, in milliseconds,
// and the time the action took in all. Run offscreen (QT_QPA_PLATFORM) or
// under Xvfb.
#include <spng.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_photo.h"
#include "ui/app_setup.h"
#include "ui/message_boxes.h"
#include "ui/tform1.h"

namespace {

using greyport::WindowCommand;

constexpr int kSide = 16384;
constexpr int kHeartbeatMs = 5;

// Gentle diagonal bands, a row at a time, so that the file stays small
// while every row differs.
void WriteHugePng(const std::string& path) {
    std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!ctx || !file) throw std::runtime_error("cannot write " + path);
    spng_set_png_file(ctx.get(), file.get());
    spng_ihdr ihdr{};
    ihdr.width = kSide;
    ihdr.height = kSide;
    ihdr.bit_depth = 8;
    ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE;
    spng_set_ihdr(ctx.get(), &ihdr);
    int status = spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
    std::vector<std::uint8_t> row(kSide);
    for (int y = 0; y < kSide && status == 0; ++y) {
        for (int x = 0; x < kSide; ++x) row[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>((x + y) / 64);
        status = spng_encode_row(ctx.get(), row.data(), row.size());
    }
    if (status != 0 && status != SPNG_EOI) throw std::runtime_error(std::string("cannot encode: ") + spng_strerror(status));
}

// The photograph stored on its side, 4000 x 6000, its EXIF orientation (6)
// turning it upright as it opens.
void WriteTurnedPhoto(const std::string& path) {
    greyport::WritePhotoJpeg(path, 4000, 6000, 12345, 4, 90, 6);
}

// Counts the boxes the window would have shown.
class CountedBoxes : public greyport::MessagePresenter {
public:
    void showError(const QString& text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void showInformation(const QString&) override {}
    bool askToReplace(const QString&) override { return false; }
};

struct Stall {
    qint64 longest = 0;
    qint64 total = 0;
};

// Starts the action from the event loop and runs the loop until it and the
// work it handed over have ended and a few more ticks have come.
Stall Measure(const greyport::TForm1& form, const std::function<void()>& action) {
    QElapsedTimer clock;
    qint64 lastTick = 0;
    Stall stall;
    QTimer heartbeat;
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        stall.longest = std::max(stall.longest, now - lastTick);
        lastTick = now;
    });
    bool done = false;
    clock.start();
    heartbeat.start(kHeartbeatMs);
    QTimer::singleShot(0, [&] {
        action();
        done = true;
    });
    while (!done || form.busy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    stall.total = clock.elapsed();
    const qint64 settled = clock.elapsed() + 5 * kHeartbeatMs;
    while (clock.elapsed() < settled) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return stall;
}

}  // namespace

int main(int argc, char** argv) {
    // --pictures-only FOLDER writes the two pictures there and stops, for a
    // probe that runs the window itself.
    if (argc == 3 && std::string(argv[1]) == "--pictures-only") {
        WriteHugePng(std::string(argv[2]) + "/huge.png");
        greyport::WritePhotoJpeg(std::string(argv[2]) + "/photo.jpg", 6000, 4000);
        WriteTurnedPhoto(std::string(argv[2]) + "/turned.jpg");
        return 0;
    }
    QApplication app(argc, argv);
    greyport::SetUpApplication(app);
    QTemporaryDir folder;
    const std::string huge = folder.filePath(QStringLiteral("huge.png")).toStdString();
    const std::string photo = folder.filePath(QStringLiteral("photo.jpg")).toStdString();
    const std::string turned = folder.filePath(QStringLiteral("turned.jpg")).toStdString();
    WriteHugePng(huge);
    greyport::WritePhotoJpeg(photo, 6000, 4000);
    WriteTurnedPhoto(turned);

    greyport::TForm1 form;
    form.setPresenter(std::make_unique<CountedBoxes>());
    form.show();
    const std::vector<std::pair<const char*, WindowCommand>> edits{
        {"rotate", WindowCommand::Rotate},        {"rotate clockwise", WindowCommand::RotateClockwise},
        {"flip", WindowCommand::FlipHorizontal},  {"crop closer", WindowCommand::CropCloser},
        {"Auto Levels", WindowCommand::AutoLevels}, {"undo", WindowCommand::Undo}};
    std::printf("%-10s %-18s %12s %10s\n", "picture", "action", "longest ms", "total ms");
    for (const auto& [name, path] : {std::pair{"huge.png", huge}, std::pair{"photo.jpg", photo}}) {
        const auto report = [&, name = name](const char* action, const Stall& stall) {
            std::printf("%-10s %-18s %12lld %10lld\n", name, action, static_cast<long long>(stall.longest),
                        static_cast<long long>(stall.total));
            std::fflush(stdout);
        };
        report("open", Measure(form, [&, path = path] { form.WMDropFiles(path); }));
        for (const auto& [action, command] : edits)
            report(action, Measure(form, [&, command = command] { form.runCommand(command); }));
    }
    // Turned upright as it opens.
    std::printf("%-10s %-18s", "turned.jpg", "open upright");
    const Stall upright = Measure(form, [&] { form.WMDropFiles(turned); });
    std::printf(" %12lld %10lld\n", static_cast<long long>(upright.longest), static_cast<long long>(upright.total));
    return 0;
}
