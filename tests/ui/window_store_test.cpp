// The window's settings store: what the window keeps is written as it
// changes, so that a TERM loses nothing; a store that cannot be kept is
// told once and left as it was, the window running on; junk another
// program left in it is read once and not carried on; Open Recent greys out
// pictures that are gone.
#include <QAction>
#include <QMenu>
#include <QRadioButton>
#include <QTest>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "temp_folder.h"
#include "ui/app_setup.h"
#include "ui/settings_store.h"
#include "ui/window_memory.h"
#include "window_fixture.h"

extern char** environ;

using namespace greyport;
using namespace greyport::test;

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

std::string textOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A store as an earlier run left it: the window's entries and another's.
const std::string kEarlierStore =
    "[General]\nrecentPictures=/p/gone.png\n\n[other]\nkept=yes\n\n[window]\nzoom=3\n";

// The store's place in a folder, as the window finds it in its
// configuration folder.
fs::path storeIn(const fs::path& folder) { return folder / "greyport" / "greyport.ini"; }

// Root passes every permission check: the cases about an ordinary user's
// rights run as nobody, their folder given to nobody, and the window's
// other steps (the test's own store among them) as root.
void giveToOrdinaryUser(const fs::path& folder) {
    if (geteuid() != 0) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        QVERIFY(lchown(entry.path().c_str(), kNobody, kNoGroup) == 0);
    QVERIFY(chown(folder.c_str(), kNobody, kNoGroup) == 0);
}

class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(bool needed) : switched_(needed && geteuid() == 0) {
        if (switched_ && (setegid(kNoGroup) != 0 || seteuid(kNobody) != 0)) qFatal("cannot become nobody");
    }
    ~AsOrdinaryUser() {
        if (switched_ && (seteuid(0) != 0 || setegid(0) != 0)) qFatal("cannot become root again");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool switched_;
};

struct BrokenStore {
    const char* name;
    // Makes what stands at the store's place; false where this user may not.
    std::function<bool(const fs::path& folder)> make;
    bool asOrdinaryUser;
    // Why the settings cannot be kept, after "Cannot write file <store>: "
    // or, where the text says so, in place of all of it.
    std::function<QString(const fs::path& folder)> why;
    // What must still stand at the store's place after the run.
    std::function<void(const fs::path& folder)> check;
};

bool madeStoreFolder(const fs::path& folder) { return fs::create_directory(folder / "greyport"); }

bool earlierStore(const fs::path& folder, fs::perms perms) {
    if (!madeStoreFolder(folder)) return false;
    writeText(storeIn(folder), kEarlierStore);
    fs::permissions(storeIn(folder), perms);
    return true;
}

void earlierStoreKept(const fs::path& folder) { QCOMPARE(textOf(storeIn(folder)), kEarlierStore); }

QString writeFailure(const fs::path& folder, const QString& reason) {
    return QStringLiteral("Cannot write file %1: %2.").arg(QString::fromStdString(storeIn(folder).string()), reason);
}

}  // namespace

class WindowStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString picture_;

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        picture_ = dir_.filePath(QStringLiteral("kept.bmp"));
        WriteGradientBmp(picture_.toStdString(), 40, 30);
    }

    // The zoom, the panel, the settings set once for all pictures and a
    // picture opened are on the store as soon as they change, while the
    // window is still open; what the window does not know stays.
    void whatChangesIsWrittenAtOnce() {
        const TempFolder folder("window-store");
        const fs::path path = storeIn(folder.path());
        fs::create_directory(path.parent_path());
        writeText(path, kEarlierStore);
        SettingsStore store(path.string(), WindowMemoryKeys());
        WindowFixture w({}, RecallWindow(store));
        w.form->keepMemoryIn(store);
        const auto kept = [&] { return RecallWindow(SettingsStore(path.string(), WindowMemoryKeys())); };
        QCOMPARE(kept().zoom, 3);
        w.form->findChild<QAction*>(QStringLiteral("zoom2action"))->trigger();
        QCOMPARE(kept().zoom, 2);
        w.form->findChild<QAction*>(QStringLiteral("panelaction"))->trigger();
        QVERIFY(kept().panelShown);
        w.drop({picture_});
        w.controls.stretchfull->click();
        QCOMPARE(kept().settings, (QStringList{"--stretch", "full"}));
        QCOMPARE(kept().recentPictures, (QStringList{picture_, "/p/gone.png"}));
        QCOMPARE(kept().pictureFolder, dir_.path());
        QVERIFY(textOf(path).find("[other]\nkept=yes\n") != std::string::npos);
        QVERIFY(w.boxes->errors.isEmpty());
    }

    // The window program TERMed, as at a logout, after it opened a picture
    // and took a setting from its command line: both are kept, and so is
    // what it did not change.
    void termLosesNothing() {
        const TempFolder folder("window-term");
        const fs::path path = storeIn(folder.path());
        fs::create_directory(path.parent_path());
        writeText(path, kEarlierStore);
        std::vector<std::string> environment{"XDG_CONFIG_HOME=" + folder.path().string(), "QT_QPA_PLATFORM=offscreen"};
        for (char** variable = environ; *variable != nullptr; ++variable)
            if (!std::string(*variable).starts_with("XDG_CONFIG_HOME=")) environment.emplace_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);
        std::string program = GREYPORT_WINDOW;
        std::string dither = "--dither";
        std::string atkinson = "atkinson";
        std::string picture = picture_.toStdString();
        std::vector<char*> argv{program.data(), dither.data(), atkinson.data(), picture.data(), nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        QCOMPARE(posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv.data(), envp.data()), 0);
        posix_spawn_file_actions_destroy(&quiet);
        // The picture's place in Open Recent is the last thing written.
        const auto opened = [&] {
            return RecallWindow(SettingsStore(path.string(), WindowMemoryKeys())).recentPictures.value(0) == picture_;
        };
        for (int tries = 0; tries < 600 && !opened(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGTERM);
        int status = 0;
        QCOMPARE(waitpid(pid, &status, 0), pid);
        QVERIFY(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
        const WindowMemory kept = RecallWindow(SettingsStore(path.string(), WindowMemoryKeys()));
        QCOMPARE(kept.recentPictures, (QStringList{picture_, "/p/gone.png"}));
        QCOMPARE(kept.settings, (QStringList{"--dither", "atkinson"}));
        QCOMPARE(kept.zoom, 3);
        QVERIFY(textOf(path).find("[other]\nkept=yes\n") != std::string::npos);
    }

    // Where the store cannot be kept, the window runs on with the settings
    // of the run, says so once, with why, and leaves the store as it was:
    // a store it could read (read-only) gives its zoom and recent pictures.
    void aStoreThatCannotBeKeptIsToldOnceAndLeftAsItIs() {
        const auto fileWhy = [](const char* reason) {
            return [reason](const fs::path& f) { return writeFailure(f, QString::fromLatin1(reason)); };
        };
        const std::vector<BrokenStore> cases{
            {"its folder a file", [](const fs::path& f) { return (writeText(f / "greyport", "a file"), true); }, false,
             [](const fs::path& f) {
                 return writeFailure(f, QString::fromStdString((f / "greyport").string()) +
                                            QStringLiteral(" is a file, not a folder"));
             },
             [](const fs::path& f) { QCOMPARE(textOf(f / "greyport"), std::string("a file")); }},
            {"its folder a link that leads nowhere",
             [](const fs::path& f) { return symlink("gone", (f / "greyport").c_str()) == 0; }, false,
             [](const fs::path& f) {
                 return writeFailure(f, QStringLiteral("the folder %1/ does not exist")
                                            .arg(QString::fromStdString((f / "greyport").string())));
             },
             [](const fs::path& f) {
                 QVERIFY(fs::is_symlink(f / "greyport"));
                 QVERIFY(!fs::exists(f / "gone"));
             }},
            {"a folder", [](const fs::path& f) { return madeStoreFolder(f) && fs::create_directory(storeIn(f)); },
             false, fileWhy("it is a folder, not a file"),
             [](const fs::path& f) { QVERIFY(fs::is_directory(storeIn(f))); }},
            {"a FIFO, which nothing writes to",
             [](const fs::path& f) { return madeStoreFolder(f) && mkfifo(storeIn(f).c_str(), 0600) == 0; }, false,
             fileWhy("it is a device, FIFO or socket, not a regular file; it is left as it is"),
             [](const fs::path& f) { QVERIFY(fs::is_fifo(fs::symlink_status(storeIn(f)))); }},
            // A node of the test's own with the numbers of /dev/zero.
            {"a link to a device node",
             [](const fs::path& f) {
                 return mknod((f / "zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0 && madeStoreFolder(f) &&
                        symlink("../zero", storeIn(f).c_str()) == 0;
             },
             false, fileWhy("it is a device, FIFO or socket, not a regular file; it is left as it is"),
             [](const fs::path& f) {
                 QVERIFY(fs::is_symlink(storeIn(f)));
                 QVERIFY(fs::is_character_file(f / "zero"));
             }},
            {"unreadable", [](const fs::path& f) { return earlierStore(f, fs::perms::none); }, true,
             [](const fs::path& f) {
                 return QStringLiteral("Cannot open file %1.").arg(QString::fromStdString(storeIn(f).string()));
             },
             [](const fs::path& f) {
                 fs::permissions(storeIn(f), fs::perms::owner_read);
                 earlierStoreKept(f);
             }},
            {"read-only", [](const fs::path& f) { return earlierStore(f, fs::perms::owner_read); }, true,
             fileWhy("File access denied"), earlierStoreKept},
        };
        for (const BrokenStore& c : cases) {
            const TempFolder folder("window-store");
            if (!c.make(folder.path())) {
                QCOMPARE(errno, EPERM);  // only root makes device nodes
                continue;
            }
            const std::string path = storeIn(folder.path()).string();
            // A picture the ordinary user may read too.
            const QString picture = QString::fromStdString((folder.path() / "kept.bmp").string());
            WriteGradientBmp(picture.toStdString(), 40, 30);
            if (c.asOrdinaryUser) giveToOrdinaryUser(folder.path());
            std::optional<AsOrdinaryUser> ordinary(std::in_place, c.asOrdinaryUser);
            SettingsStore store(path, WindowMemoryKeys());
            const WindowMemory recalled = RecallWindow(store);
            // What could be read is shown, though it cannot be kept.
            QCOMPARE(recalled.zoom, std::string(c.name) == "read-only" ? 3 : 1);
            ordinary.reset();
            WindowFixture w({}, recalled);
            ordinary.emplace(c.asOrdinaryUser);
            w.form->keepMemoryIn(store);
            w.form->findChild<QAction*>(QStringLiteral("zoom2action"))->trigger();
            w.form->findChild<QAction*>(QStringLiteral("panelaction"))->trigger();
            w.drop({picture});
            KeepWindow(store, w.form->memory());
            ordinary.reset();
            QVERIFY2(w.form->windowTitle().startsWith(QStringLiteral("kept.bmp")), c.name);
            QCOMPARE(w.boxes->errors,
                     QStringList{QStringLiteral("The window's settings cannot be kept. ") + c.why(folder.path())});
            c.check(folder.path());
        }
    }

    // 50 MB of junk another program left in the store, the window's own
    // entries after it: they are read, and the store is written back with
    // what the window does not know cut to its limit, at the start and at
    // each picture opened.
    void junkIsNotCarriedOn() {
        const TempFolder folder("window-junk");
        const fs::path path = storeIn(folder.path());
        fs::create_directory(path.parent_path());
        {
            std::ofstream junk(path, std::ios::binary);
            // Each entry a key of its own, as none replaces another.
            const std::string value = "=" + std::string(100, 'y') + "\n";
            junk << "[junk]\n";
            for (std::size_t written = 0, i = 0; written < 50'000'000; written += value.size() + 12, ++i)
                junk << "junk" << std::setw(8) << std::setfill('0') << i << value;
            junk << "not an entry at all\n[window]\nzoom=3\n";
        }
        SettingsStore store(path.string(), WindowMemoryKeys());
        QCOMPARE(RecallWindow(store).zoom, 3);
        WindowFixture w;
        w.form->keepMemoryIn(store);
        const auto limit = static_cast<std::uintmax_t>(SettingsStoreText::kCarriedLimit) + 4096;
        QVERIFY(fs::file_size(path) < limit);
        w.drop({picture_});
        QVERIFY(fs::file_size(path) < limit);
        QCOMPARE(RecallWindow(SettingsStore(path.string(), WindowMemoryKeys())).recentPictures.value(0), picture_);
    }

    // A picture deleted after it was opened is greyed out in Open Recent
    // when the menu is next shown, and comes back with its file.
    void openRecentGreysOutGonePictures() {
        const QString gone = dir_.filePath(QStringLiteral("gone.bmp"));
        WriteGradientBmp(gone.toStdString(), 20, 20);
        WindowFixture w;
        w.drop({picture_});
        w.drop({gone});
        QFile::remove(gone);
        auto* recent = w.form->findChild<QMenu*>(QStringLiteral("recentmenu"));
        const auto enabled = [&] {
            emit recent->aboutToShow();
            QList<bool> states;
            for (QAction* item : recent->actions().mid(0, 2)) states << item->isEnabled();
            return states;
        };
        QCOMPARE(recent->actions().at(0)->text(), gone);
        QCOMPARE(enabled(), (QList<bool>{false, true}));
        WriteGradientBmp(gone.toStdString(), 20, 20);
        QCOMPARE(enabled(), (QList<bool>{true, true}));
    }
};

QTEST_MAIN(WindowStoreTest)
#include "window_store_test.moc"
