// Files whose names are not valid UTF-8, through every way into the window: the command line, the open
// dialog, "Open Recent" and a drop, each followed by "&Save" back to the same name; the save dialog; and
// the bytes a name keeps on its way.
#include <dirent.h>
#include <sys/stat.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "app/EditorOptions.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/document/FilePath.h"
#include "ui/window/FileDialogs.h"
#include "ui/window/RecentFiles.h"

using dbfile::DbFileBuilder;

namespace {

const QByteArray Latin1Name("caf\xe9.bin");  // "café.bin" as a Latin-1 system writes it

// A folder of the test's own, removed by the bytes of its names: Qt's own removal skips a name it cannot
// decode and would leave the folder behind.
class Folder {
  public:
    Folder() {
        QByteArray pattern = QFile::encodeName(QDir::tempPath()) + "/orbitax-names-XXXXXX";
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~Folder() {
        std::error_code error;
        if (!path.isEmpty()) std::filesystem::remove_all(path.toStdString(), error);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    // Writes the file (a name ending in '/' is a folder) and returns its path.
    QByteArray write(const QByteArray& name, const std::vector<uint8_t>& image = {}) const {
        const QByteArray file = path + '/' + name;
        if (name.endsWith('/')) {
            ::mkdir(file.constData(), 0700);
        } else {
            std::ofstream(file.toStdString(), std::ios::binary)
                .write(reinterpret_cast<const char*>(image.data()),
                       static_cast<std::streamsize>(image.size()));
        }
        return file;
    }
    QList<QByteArray> names(const QByteArray& under = {}) const {
        QList<QByteArray> found;
        DIR* dir = ::opendir((path + '/' + under).constData());
        while (const dirent* e = dir ? ::readdir(dir) : nullptr)
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) found << e->d_name;
        if (dir) ::closedir(dir);
        std::sort(found.begin(), found.end());
        return found;
    }

    QByteArray path;
};

std::vector<uint8_t> bytesOf(const QByteArray& path) {
    std::ifstream in(path.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<uint8_t> image() { return DbFileBuilder().channels(3).transponders(1).build(); }

// Keystrokes that type the text, beyond ASCII too (as a keyboard layout or input method sends them).
void typeText(QWidget* target, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(target, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(target, &press);
        QCoreApplication::sendEvent(target, &release);
    }
}

// Types `text` into the file name box of the file dialog that opens next and clicks its Open (or Save).
void typeIntoNextFileDialog(const QString& text) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, text] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            typeText(name, text);
            auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
            QPushButton* accept = buttons->button(QDialogButtonBox::Open);
            QTest::mouseClick(accept ? accept : buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
            poll->deleteLater();
            return;
        }
    });
    poll->start(10);
}

// A drag of the URL list that enters the channel grid and is dropped there; true when the window took it.
bool dropOnGrid(TEditorForm& w, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    QWidget* target = w.Channels->ChannelGrid->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
    return drop.isAccepted();
}

}  // namespace

class FileNamesTest : public QObject {
    Q_OBJECT

  private slots:
    // --- A name's bytes on their way through the window ------------------------------------------------

    void namesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("readable");
        const QString r(QChar(0xFFFD));
        QTest::newRow("ASCII") << QByteArray("db.bin") << "db.bin";
        QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.bin") << QString::fromUtf8("caf\xc3\xa9.bin");
        QTest::newRow("Latin-1") << Latin1Name << "caf" + r + ".bin";
        QTest::newRow("lone continuation byte") << QByteArray("\x80x") << r + "x";
        QTest::newRow("sequence cut short") << QByteArray("a\xe2\x82") << "a" + r + r;
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << r + r;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << r + r + r;
        // What would otherwise decode to the mark of a byte 0xE9 that is not UTF-8.
        QTest::newRow("encoded U+DCE9") << QByteArray("\xed\xb3\xa9") << r + r + r;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << r + r + r + r;
        QTest::newRow("four-byte character, then no UTF-8")
            << QByteArray("\xf0\x9f\x98\x80\xff") << QString::fromUtf8("\xf0\x9f\x98\x80") + r;
        QTest::newRow("U+10080 beside a byte that is no UTF-8")
            << QByteArray("\xf0\x90\x82\x80\x80") << QString::fromUtf8("\xf0\x90\x82\x80") + r;
    }
    void namesKeepTheirBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, readable);
        const QString path = filepath::fromBytes(bytes);
        QCOMPARE(filepath::toBytes(path), bytes);
        QCOMPARE(filepath::readable(path), readable);
        if (!readable.contains(QChar(0xFFFD))) QCOMPARE(path, QFile::decodeName(bytes));
    }

    void everyByteStringKeepsItsBytes() {
        std::mt19937 random(16);
        const uint8_t pool[] = {'a',  '/',  '.',  0x7f, 0x80, 0xbf, 0xc0, 0xc2, 0xc3, 0xdf, 0xe0, 0xe2,
                                0xed, 0xef, 0xf0, 0xf4, 0xf5, 0xff, 0x90, 0xa0, 0xa9, 0xb3, 0x82};
        for (int n = 0; n < 20000; ++n) {
            QByteArray bytes;
            for (unsigned i = random() % 10; i > 0; --i)
                bytes += static_cast<char>(pool[random() % sizeof pool]);
            QCOMPARE(filepath::toBytes(filepath::fromBytes(bytes)).toHex(), bytes.toHex());
        }
    }

    // --- Every way in, then "&Save" to the same name ---------------------------------------------------

    void aFileWhoseNameIsNotUtf8OpensAndSavesUnderItsName_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("typed");  // into the open dialog, after the folder
        const QString r(QChar(0xFFFD));
        QTest::newRow("command line") << "command line"
                                      << "";
        QTest::newRow("open recent") << "recent"
                                     << "";
        QTest::newRow("drop") << "drop"
                              << "";
        QTest::newRow("open dialog, as the window shows it") << "dialog"
                                                             << "caf" + r + ".bin";
        QTest::newRow("open dialog, as Latin-1 reads it") << "dialog" << QString::fromUtf8("caf\xc3\xa9.bin");
    }
    void aFileWhoseNameIsNotUtf8OpensAndSavesUnderItsName() {
        QFETCH(QString, route);
        QFETCH(QString, typed);
        Folder folder;
        const QByteArray path = folder.write(Latin1Name, image());
        EditorFixture f;
        TEditorForm& w = *f.form;
        if (route == "command line") {
            const char* argv[] = {"orbitax-editor", path.constData()};
            const EditorOptions options = parseEditorOptions(2, argv);
            QCOMPARE(options.file, path);
            QVERIFY(w.Files->OpenPath(filepath::fromBytes(options.file)));
        } else if (route == "recent") {
            {
                TChannelDb db;
                TEditorForm first(db, std::make_unique<TestPrompts>());
                first.UseSettings(
                    std::make_unique<QSettings>(f.folder.filePath("editor.ini"), QSettings::IniFormat));
                QVERIFY(first.Files->OpenPath(filepath::fromBytes(path)));
            }
            w.UseSettings(std::make_unique<QSettings>(f.folder.filePath("editor.ini"), QSettings::IniFormat));
            QCOMPARE(w.Files->OpenRecent->actions().size(), 1);
            w.Files->OpenRecent->actions()[0]->trigger();
        } else if (route == "drop") {
            w.show();
            QVERIFY(dropOnGrid(w, {QUrl::fromEncoded("file://" + path.toPercentEncoding("/"))}));
        } else {
            f.answers.AskOpenFileName = [&w, &folder] {
                return askFileToOpen(&w, "Open", QFile::decodeName(folder.path), "Binary File(*.bin)");
            };
            typeIntoNextFileDialog(typed);
            w.Files->OpenFile->trigger();
        }
        QVERIFY2(f.messages.empty(), f.messages.empty() ? "" : qPrintable(f.messages[0].text));
        QCOMPARE(w.Doc->FileLoaded, 1u);
        QCOMPARE(w.windowTitle(), QString("ORBITA-X Editor 1.5 - caf") + QChar(0xFFFD) + ".bin[*]");

        f.db->SetCurrentChannel(2);
        w.Files->SaveCurrentFile->trigger();
        QVERIFY(f.messages.empty());
        QCOMPARE(folder.names(), QList<QByteArray>{Latin1Name});  // no "caf\uFFFD.bin" beside it
        QVERIFY(bytesOf(path) != image());
        TChannelDb back;
        QCOMPARE(back.LoadFromFile(path.constData()), 0);
        QCOMPARE(back.CurrentChannel(), 2u);
    }

    // The save dialog into a folder whose name Qt cannot list, typed as Latin-1 reads it.
    void saveToANewFileInAFolderWhoseNameIsNotUtf8() {
        Folder folder;
        folder.write("Kan\xe4le/");
        EditorFixture f;
        TEditorForm& w = *f.form;
        QVERIFY(f.open(image()));
        f.answers.AskSaveFileName = [&w, &folder] {
            return askFileToSave(&w, "Save to", QFile::decodeName(folder.path), "Binary File(*.bin)", "bin");
        };
        typeIntoNextFileDialog(QString::fromUtf8("Kan\xc3\xa4le/new.bin"));
        w.Files->SaveFile->trigger();
        QVERIFY(f.messages.empty());
        QCOMPARE(folder.names(), QList<QByteArray>{"Kan\xe4le"});
        QCOMPARE(folder.names("Kan\xe4le"), QList<QByteArray>{"new.bin"});
        QVERIFY(bytesOf(folder.path + "/Kan\xe4le/new.bin") == image());
    }

    // What a name from a dialog is taken to mean.
    void chosenNamesAreFoundInTheirFolder_data() {
        QTest::addColumn<QList<QByteArray>>("entries");  // in the folder; a '/' at the end makes a folder
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("mustExist");
        QTest::addColumn<QByteArray>("taken");  // the bytes of the path taken, after the folder
        const QString r(QChar(0xFFFD));
        const QString cafe = QString::fromUtf8("caf\xc3\xa9.bin");
        const QList<QByteArray> one{Latin1Name};
        QTest::newRow("as shown, to open") << one << "caf" + r + ".bin" << true << Latin1Name;
        QTest::newRow("as shown, to save over") << one << "caf" + r + ".bin" << false << Latin1Name;
        QTest::newRow("as Latin-1 reads it, to open") << one << cafe << true << Latin1Name;
        // Typed to save, it is a new name of its own.
        QTest::newRow("as Latin-1 reads it, to save") << one << cafe << false << cafe.toUtf8();
        QTest::newRow("an existing name as typed wins")
            << QList<QByteArray>{Latin1Name, cafe.toUtf8()} << cafe << true << cafe.toUtf8();
        QTest::newRow("two names shown alike: as given")
            << QList<QByteArray>{Latin1Name, "caf\xe8.bin"} << "caf" + r + ".bin" << true
            << ("caf" + r + ".bin").toUtf8();
        QTest::newRow("one mark for several bytes")
            << QList<QByteArray>{"caf\xe9\xe9.bin"} << "caf" + r + ".bin" << true
            << QByteArray("caf\xe9\xe9.bin");
        QTest::newRow("a folder, then a new name")
            << QList<QByteArray>{"Kan\xe4le/"} << QString::fromUtf8("Kan\xc3\xa4le/new.bin") << false
            << QByteArray("Kan\xe4le/new.bin");
        QTest::newRow("a folder that is not there")
            << QList<QByteArray>{} << "gone/new.bin" << false << QByteArray("gone/new.bin");
        QTest::newRow("nothing like it") << one << "other.bin" << true << QByteArray("other.bin");
    }
    void chosenNamesAreFoundInTheirFolder() {
        QFETCH(QList<QByteArray>, entries);
        QFETCH(QString, chosen);
        QFETCH(bool, mustExist);
        QFETCH(QByteArray, taken);
        Folder folder;
        for (const QByteArray& e : entries) folder.write(e);
        const QString given = QFile::decodeName(folder.path) + '/' + chosen;
        QCOMPARE(filepath::toBytes(filepath::resolveChosen(given, mustExist)), folder.path + '/' + taken);
    }

    // --- Open Recent keeps bytes, and reads what an older store kept -----------------------------------

    void recentFilesReadTheTextsAnOlderStoreKept_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("one") << QStringList{"/srv/one.bin"};
        QTest::newRow("several") << QStringList{"/srv/one.bin", "/srv/t\xc3\xa9l\xc3\xa9.bin",
                                                "/srv/a, b.bin"};
    }
    void recentFilesReadTheTextsAnOlderStoreKept() {
        QFETCH(QStringList, stored);
        QTemporaryDir dir;
        QSettings(dir.filePath("editor.ini"), QSettings::IniFormat).setValue("RecentFiles", stored);
        EditorFixture f;
        f.form->UseSettings(std::make_unique<QSettings>(dir.filePath("editor.ini"), QSettings::IniFormat));
        QCOMPARE(f.form->Files->Recent->Files(), stored);
    }
};

QTEST_MAIN(FileNamesTest)
#include "FileNamesTest.moc"
