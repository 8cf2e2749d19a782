// The launcher offers Greyport for exactly the file types it opens, as the
// desktop's shared type database names them once our own type for add-ins
// is installed beside the system's.
#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "pipeline/import/picture_types.h"

namespace {

// The value of a key of the desktop entry, empty when absent.
QString entryValue(const QString& key) {
    QFile entry(QStringLiteral(GREYPORT_DESKTOP_ENTRY));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    while (!entry.atEnd()) {
        const QString line = QString::fromUtf8(entry.readLine()).trimmed();
        if (line.startsWith(key + QLatin1Char('='))) return line.mid(key.size() + 1);
    }
    return {};
}

QSet<QString> listed(const QString& value) {
    QSet<QString> items;
    for (const QString& item : value.split(QLatin1Char(';'), Qt::SkipEmptyParts)) items << item;
    return items;
}

}  // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT

    QTemporaryDir dataHome;

private slots:
    // Installs the add-in type as a user's own type database, before the
    // first look-up reads where the databases are.
    void initTestCase() {
        QVERIFY(dataHome.isValid());
        const QString mime = dataHome.filePath(QStringLiteral("mime"));
        const QString packages = mime + QStringLiteral("/packages");
        QVERIFY(QDir().mkpath(packages));
        QVERIFY(QFile::copy(QStringLiteral(GREYPORT_MIME_TYPES), packages + QStringLiteral("/greyport.xml")));
        QProcess update;
        update.start(QStringLiteral("update-mime-database"), {mime});
        QVERIFY2(update.waitForFinished(), "update-mime-database did not run");
        QCOMPARE(update.exitCode(), 0);
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    }

    void mimeTypesAreTheTypesTheImportReads() {
        const QMimeDatabase types;
        QSet<QString> expected;
        for (const greyport::PictureType& picture : greyport::PictureTypes()) {
            const QString extension = QString::fromUtf8(picture.extension.data(),
                                                        static_cast<qsizetype>(picture.extension.size()));
            const QMimeType type =
                types.mimeTypeForFile(QStringLiteral("x") + extension, QMimeDatabase::MatchExtension);
            QVERIFY2(!type.isDefault(), qPrintable(extension));
            expected << type.name();
        }
        QCOMPARE(listed(entryValue(QStringLiteral("MimeType"))), expected);
    }

    // An add-in is known by its first line too, whatever its name.
    void addinsAreKnownByTheirContent() {
        const QMimeDatabase types;
        const QByteArray head = "ApplicationName:Addin\r\nPhoto\r\n";
        QCOMPARE(types.mimeTypeForData(head).name(), QStringLiteral("application/x-organiser-addin"));
    }

    // One main category, and the program and icon that are installed.
    void launchesTheWindowUnderGraphics() {
        const QSet<QString> categories = listed(entryValue(QStringLiteral("Categories")));
        QVERIFY(categories.contains(QStringLiteral("Graphics")));
        for (const char* otherMain : {"AudioVideo", "Development", "Education", "Game", "Network", "Office",
                                      "Science", "Settings", "System", "Utility"})
            QVERIFY2(!categories.contains(QString::fromLatin1(otherMain)), otherMain);
        QCOMPARE(entryValue(QStringLiteral("Exec")), QStringLiteral("greyport %f"));
        QCOMPARE(entryValue(QStringLiteral("Icon")), QStringLiteral("greyport"));
    }
};

QTEST_GUILESS_MAIN(DesktopEntryTest)
#include "desktop_entry_test.moc"
