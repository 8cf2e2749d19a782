// The launcher offers Greyport for exactly the file types it opens, as the
// desktop's shared type database names them.
#include <QFile>
#include <QMimeDatabase>
#include <QSet>
#include <QTest>

#include "pipeline/import/import.h"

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

private slots:
    void mimeTypesAreTheTypesTheImportReads() {
        const QMimeDatabase types;
        QSet<QString> expected;
        for (const std::string& extension : greyport::KnownExtensions()) {
            const QString name = QStringLiteral("x") + QString::fromStdString(extension);
            const QMimeType type = types.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
            QVERIFY2(!type.isDefault(), extension.c_str());
            expected << type.name();
        }
        QCOMPARE(listed(entryValue(QStringLiteral("MimeType"))), expected);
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
