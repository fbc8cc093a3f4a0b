// The built editor run as a user runs it: each command line's standard output, standard error and exit
// status, with Qt's own options taken before the editor's, offscreen or with no display at all.
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "model/ChannelDb.h"
#include "tests/support/DbFileBuilder.h"
#include "tests/ui/support/PdfPages.h"

namespace {

// A usage error ends with this line on stderr; failures met later, such as a file that cannot be
// read, do not have it.
const QByteArray TryHelp = "Try 'orbitax-editor --help' for more information.\n";
// ORBITAX_VERSION is pasted in when the test is compiled, so test and editor have to be built with
// the same value.
const QByteArray Version = "orbitax-editor (ORBITA-X Editor) " ORBITAX_VERSION "\n";
const QByteArray Usage = "usage:\n";
// The eight-byte signature that starts a PNG file; commandLinesAnswer() reads the same number of
// bytes to compare.
const QByteArray PngMagic("\x89PNG\r\n\x1a\n", 8);
// Picks names such as "TV 001" and "Radio 004" out of a page's text, where other words stand
// around them.
const QRegularExpression ChannelName("(TV|Radio) \\d{3}");

// A status of -1 stands for a run that did not end normally. No table expects it, so a crash or a
// timeout fails its row.
struct Run {
    int status = -1;
    QByteArray out, err;
};

}  // namespace

// initTestCase() writes the databases once into a temporary folder, and each test then starts the
// editor there through run() and judges the result from outside: streams, exit status and files
// written. The command line and PDF tables hold one process run per row, while the pixel ratio
// test compares pictures from shotAt(). The rows share the folder, so a file one run leaves behind
// is visible to the next.
class EditorProgramTest : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // For names relative to the folder: QTemporaryDir refuses an absolute one and returns an empty
    // string.
    QString path(const QString& name) const { return folder.filePath(name); }

    // %D in an argument or an expected text stands for the test's folder.
    QString inFolder(QString text) const { return text.replace("%D", folder.path()); }

    // `env` adds variables, or replaces them, after the display's.
    Run run(const QStringList& args, bool display, const QProcessEnvironment& extra = {}) const {
        // Starts from the caller's environment and takes out what could lead to a real display, so
        // a run gives the same result on a desktop and on a build machine. With display false no
        // platform is named either, and the editor has to cope by itself.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        if (display) env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", path("runtime"));  // else Qt warns on stderr when it is unset
        env.insert("HOME", folder.path());               // the user's settings are not the test's
        env.insert("XDG_CONFIG_HOME", path("config"));
        // Comes last so that a caller can override the settings above, as shotAt() does with its
        // own QT_QPA_PLATFORM.
        for (const QString& name : extra.keys()) env.insert(name, extra.value(name));
        QProcess p;
        p.setProcessEnvironment(env);
        // Lets the rows name files as plain "db.bin", which is also how the messages then quote
        // them.
        p.setWorkingDirectory(folder.path());
        p.start(ORBITAX_EDITOR, args);
        Run r;
        // False after 30 seconds, but also when the program could not be started. The second wait
        // lets the killed process end before p is destroyed. The caller gets the default Run, with
        // status -1 and no output.
        if (!p.waitForFinished(30000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        // The exit code means something only after a normal exit, so a crash is mapped to -1 and
        // not mistaken for a real status.
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

  private slots:
    // Qt Test calls this slot once before the tests, and a failed QVERIFY here stops them from
    // running. The QFile objects close at the end of the function, so their bytes are on disk
    // before the first editor starts.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkdir("runtime"));
        // Qt expects the runtime directory to be open to its owner alone and warns on stderr
        // otherwise, which would break the rows that compare the whole of stderr.
        QFile(path("runtime")).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Three TV channels and one radio channel. The PDF rows rely on the numbering running on
        // across both: TV 001 to TV 003, then Radio 004.
        const std::vector<uint8_t> image = dbfile::DbFileBuilder().channels(3, 1).build();
        QFile db(path("db.bin"));
        QVERIFY(db.open(QIODevice::WriteOnly));
        db.write(reinterpret_cast<const char*>(image.data()), static_cast<qint64>(image.size()));
        // fav.bin: lists "List 001" and "List 002" of two channels each, and an empty third one.
        const std::vector<uint8_t> lists = dbfile::DbFileBuilder().channels(3, 1).favLists(2, 2).build();
        // The builder gives its lists the same length, so the empty one is added through the
        // model: load the image, where 0 is success, add a list and save the result as a new
        // image.
        auto withEmpty = std::make_unique<TChannelDb>();
        QCOMPARE(withEmpty->LoadFromBytes(lists.data(), lists.size()), 0);
        QVERIFY(withEmpty->AddFavList() >= 0);
        std::vector<uint8_t> favImage;
        withEmpty->SaveToBytes(favImage);
        QFile fav(path("fav.bin"));
        QVERIFY(fav.open(QIODevice::WriteOnly));
        fav.write(reinterpret_cast<const char*>(favImage.data()), static_cast<qint64>(favImage.size()));
        QFile junk(path("junk.bin"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        // Can be opened but not loaded, in contrast to missing.bin, which is not created at all.
        junk.write("not a database");
    }

    void commandLinesAnswer_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("display");  // offscreen; else no display at all
        // 0 is success, 1 a failure while doing the work, such as an unreadable file, and 2 a
        // usage error.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("outStart");  // stdout starts so; empty: stdout is empty
        QTest::addColumn<QString>("err");          // the whole of stderr
        QTest::addColumn<QString>("png");          // a PNG written there
        const QString none;
        // %1 takes the message. The text is the whole of stderr, so an extra line from the editor
        // fails the row.
        const QString error = "orbitax-editor: %1\n" + QString(TryHelp);
        QTest::newRow("help") << QStringList{"--help"} << true << 0 << Usage << none << none;
        QTest::newRow("-h") << QStringList{"-h"} << true << 0 << Usage << none << none;
        QTest::newRow("version") << QStringList{"--version"} << true << 0 << Version << none << none;
        QTest::newRow("help without a display")
            << QStringList{"--help"} << false << 0 << Usage << none << none;
        QTest::newRow("version without a display")
            << QStringList{"--version"} << false << 0 << Version << none << none;
        // Were the option not taken by Qt first, the editor would answer as it does to --bogus,
        // with status 2.
        QTest::newRow("Qt's -platform taken")
            << QStringList{"-platform", "offscreen", "--version"} << false << 0 << Version << none << none;
        QTest::newRow("Qt's -reverse taken")
            << QStringList{"-reverse", "--help"} << true << 0 << Usage << none << none;
        QTest::newRow("Qt's -style taken")
            << QStringList{"--version", "-style", "Fusion"} << true << 0 << Version << none << none;
        QTest::newRow("unknown option") << QStringList{"--bogus"} << true << 2 << QByteArray()
                                        << error.arg("unknown option '--bogus'") << none;
        QTest::newRow("unknown option without a display")
            << QStringList{"--bogus", "db.bin"} << false << 2 << QByteArray()
            << error.arg("unknown option '--bogus'") << none;
        QTest::newRow("two files") << QStringList{"db.bin", "junk.bin"} << true << 2 << QByteArray()
                                   << error.arg("one FILE at most, not 2: 'db.bin' 'junk.bin'") << none;
        QTest::newRow("a page of another name")
            << QStringList{"--screenshot", "x.png", "--page", "tv"} << true << 2 << QByteArray()
            << error.arg("--page takes channels, satellites or favorites, not 'tv'") << none;
        QTest::newRow("screenshot without its value")
            << QStringList{"db.bin", "--screenshot"} << true << 2 << QByteArray()
            << error.arg("--screenshot needs a value: the PNG file to write") << none;
        QTest::newRow("screenshot of a page")
            << QStringList{"--screenshot", "sat.png", "--page", "satellites", "db.bin"} << true << 0
            << QByteArray() << none << "sat.png";
        // A picture has to come out even with no platform named and no display, while the last row
        // shows that opening a window is then refused.
        QTest::newRow("screenshot without a display") << QStringList{"--screenshot", "plain.png", "db.bin"}
                                                      << false << 0 << QByteArray() << none << "plain.png";
        QTest::newRow("screenshot laid out right to left")
            << QStringList{"-reverse", "--screenshot", "reverse.png", "db.bin"} << true << 0 << QByteArray()
            << none << "reverse.png";
        // The picture is still written, yet the status is 1, so a script can tell that the
        // database is not in it. The stars ask for a part of stderr, not its whole text.
        QTest::newRow("screenshot of a file that does not load")
            << QStringList{"--screenshot", "empty.png", "missing.bin"} << true << 1 << QByteArray()
            << "*missing.bin*"
            << "empty.png";
        QTest::newRow("screenshot that cannot be written")
            << QStringList{"--screenshot", "%D/no/such/folder.png", "db.bin"} << true << 1 << QByteArray()
            << "cannot write the screenshot %D/no/such/folder.png\n"
            << none;
        QTest::newRow("a window without a display")
            << QStringList{"db.bin"} << false << 1 << QByteArray()
            << "orbitax-editor: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n"
            << none;
    }
    void commandLinesAnswer() {
        QFETCH(QStringList, args);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QByteArray, outStart);
        QFETCH(QString, err);
        QFETCH(QString, png);
        for (QString& a : args) a = inFolder(a);
        const Run r = run(args, display);
        // The offscreen plugin's own warning when a window is shown, no message of the editor's.
        const QString stderrText =
            QString::fromUtf8(r.err).remove("This plugin does not support propagateSizeHints()\n");
        // Cuts off the first and the last character, so "*missing.bin*" looks for "missing.bin". A
        // text that starts with a star therefore has to end with one.
        if (err.startsWith('*'))
            QVERIFY2(stderrText.contains(err.mid(1, err.size() - 2)), qPrintable(stderrText));
        else
            QCOMPARE(stderrText, inFolder(err));
        // Checked after stderr, so that a failing row shows the editor's message before a bare
        // number.
        QCOMPARE(r.status, status);
        if (outStart.isEmpty())
            QCOMPARE(r.out, QByteArray());
        else
            QVERIFY2(r.out.startsWith(outStart), r.out.constData());
        // Each such row names a picture of its own, so the file cannot be left over from another
        // row.
        if (!png.isEmpty()) {
            QFile shot(path(png));
            QVERIFY(shot.open(QIODevice::ReadOnly));
            QCOMPARE(shot.read(8), PngMagic);
        }
    }

    // An offscreen screen of 1366x768 units at that scale, as the platform's configuration file.
    QString screenAt(int scale) const {
        // The screen grows with the scale, so Qt's scale factor brings it back to the same logical
        // size: at 2 it is 2732x1536 pixels, again 1366x768 units. The dpr of 1 leaves the scaling
        // to QT_SCALE_FACTOR alone.
        const QString config = path(QString("screen%1.json").arg(scale));
        QFile f(config);
        if (!f.open(QIODevice::WriteOnly)) return {};
        f.write(QString(R"({"screens": [{"name": "S", "x": 0, "y": 0, "width": %1, "height": %2,
                        "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                    .arg(1366 * scale)
                    .arg(768 * scale)
                    .toUtf8());
        return config;
    }

    // The screenshot at a scale factor, or a null image.
    QImage shotAt(int scale) const {
        // Holds just the two variables to change; run() lays them over its own environment, where
        // they replace the plain "offscreen".
        QProcessEnvironment env;
        env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + screenAt(scale));
        env.insert("QT_SCALE_FACTOR", QString::number(scale));
        const QString png = path(QString("scale%1.png").arg(scale));
        const Run r = run({"--screenshot", png, "db.bin"}, true, env);
        // A failed run gives a null image, as does a PNG that cannot be read, so the caller has
        // one check for both.
        if (r.status != 0) return {};
        return QImage(png);
    }

    // The share of the region's pixels in the title bar's colour: what the body left undrawn shows so.
    static double undrawnShare(const QImage& image, const QRect& region) {
        // Matched exactly, with full opacity, so a blended pixel at the edge of a letter counts as
        // drawn.
        const QRgb undrawn = qRgb(0x2b, 0x57, 0x9a);
        qint64 count = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence <=. The region
        // has to lie within the image.
        for (int y = region.top(); y <= region.bottom(); ++y)
            for (int x = region.left(); x <= region.right(); ++x) count += image.pixel(x, y) == undrawn;
        // The region must not be empty, or this divides by zero.
        return double(count) / double(region.width() * region.height());
    }

    // At a device pixel ratio of 2 the picture has twice the pixels each way and shows the whole window,
    // not the window in its top left quarter.
    void screenshotDrawsTheWholeWindowAtItsPixelRatio_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("scale 1") << 1;
        QTest::newRow("scale 2") << 2;
        QTest::newRow("scale 3") << 3;
    }
    void screenshotDrawsTheWholeWindowAtItsPixelRatio() {
        QFETCH(int, scale);
        const QImage plain = shotAt(1);
        // At scale 1 the picture is compared with itself, so that row tests the drawing and not
        // the size.
        const QImage shot = scale == 1 ? plain : shotAt(scale);
        QVERIFY(!plain.isNull() && !shot.isNull());
        QCOMPARE(shot.size(), plain.size() * scale);
        // Below the title bar every quarter of the window shows controls, not the background.
        const QSize half = shot.size() / 2;
        // The top left quarter is left out because a window painted without regard to the ratio
        // would fill just that one. At scale 2 the other three would then keep the background and
        // their share would be near 1.
        for (const QPoint corner :
             {QPoint(0, half.height()), QPoint(half.width(), 0), QPoint(half.width(), half.height())}) {
            const QRect quarter(corner, half);
            // Takes 40 units off the top, where the background colour is rightly seen. The
            // rectangle reaches below the picture, but the intersection cuts it back to the
            // quarter. Only the top right quarter loses rows.
            const QRect body = quarter.intersected(QRect(0, 40 * scale, shot.width(), shot.height()));
            QVERIFY2(undrawnShare(shot, body) < 0.2,
                     qPrintable(QString("quarter at %1,%2 is empty").arg(corner.x()).arg(corner.y())));
        }
    }

    // --pdf writes the view's pages without a window, with or without a display; every refusal names
    // the file and the reason and writes nothing.
    void pdfCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<bool>("display");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("err");        // what stderr holds; empty: nothing
        // Also decides what pdfCommandLines() checks: with names it reads the PDF, without them it
        // makes sure that no file exists.
        QTest::addColumn<QStringList>("names");  // the channels printed; empty: no PDF written
        // Begins with a newline because it follows the message directly.
        const QString tryHelp = "\n" + QString(TryHelp);
        QTest::newRow("TV, the default") << QStringList{"--pdf", "tv.pdf", "db.bin"} << false << 0
                                         << QString() << QStringList{"TV 001", "TV 002", "TV 003"};
        QTest::newRow("radio with a display")
            << QStringList{"--pdf", "radio.pdf", "--view", "radio", "db.bin"} << true << 0 << QString()
            << QStringList{"Radio 004"};
        // The value itself holds an equals sign, so "--view=fav=1" must be split at the first one,
        // giving "fav=1". Lists count from 0, so this is the second.
        QTest::newRow("second favourite list") << QStringList{"--pdf=fav.pdf", "--view=fav=1", "fav.bin"}
                                               << false << 0 << QString() << QStringList{"TV 002", "TV 003"};
        QTest::newRow("no FILE") << QStringList{"--pdf", "x.pdf"} << false << 2
                                 << "--pdf needs FILE: the database to print" + tryHelp << QStringList();
        QTest::newRow("no value") << QStringList{"db.bin", "--pdf"} << false << 2
                                  << "--pdf needs a value: the PDF file to write" + tryHelp << QStringList();
        QTest::newRow("view of another name")
            << QStringList{"--pdf", "x.pdf", "--view", "all", "db.bin"} << false << 2
            << "--view takes tv, radio or fav=N (N a list number from 0), not 'all'" + tryHelp
            << QStringList();
        QTest::newRow("view without --pdf") << QStringList{"--view", "tv", "db.bin"} << false << 2
                                            << "--view goes with --pdf" + tryHelp << QStringList();
        QTest::newRow("missing file") << QStringList{"--pdf", "x.pdf", "missing.bin"} << false << 1
                                      << "cannot read missing.bin" << QStringList();
        QTest::newRow("no database") << QStringList{"--pdf", "x.pdf", "junk.bin"} << false << 1
                                     << "cannot read junk.bin" << QStringList();
        // fav.bin has the lists 0, 1 and 2, so 3 is the first number past the end.
        QTest::newRow("list beyond the last")
            << QStringList{"--pdf", "x.pdf", "--view", "fav=3", "fav.bin"} << false << 1
            << "fav.bin has no favourite list 3: it has 3 lists, numbered from 0; nothing written"
            << QStringList();
        // Number 2 is the list added in initTestCase(). The message gives both the number from 0
        // and the list's name, which counts from 1.
        QTest::newRow("empty list") << QStringList{"--pdf", "x.pdf", "--view", "fav=2", "fav.bin"} << false
                                    << 1 << "favourite list 2 (\"Favorite 3\") of fav.bin is empty"
                                    << QStringList();
        QTest::newRow("folder that does not exist")
            << QStringList{"--pdf", "%D/no/such/x.pdf", "db.bin"} << false << 1
            << "cannot write %D/no/such/x.pdf" << QStringList();
    }
    void pdfCommandLines() {
        // The pages are read with an outside tool; without it the whole table is skipped, refusals
        // included.
        if (!pdfpages::canRead()) QSKIP("pdftotext (poppler-utils) is not installed");
        QFETCH(QStringList, args);
        QFETCH(bool, display);
        QFETCH(int, status);
        QFETCH(QString, err);
        QFETCH(QStringList, names);
        // Several refusal rows share this name, so a leftover file would look like one the current
        // run had written.
        QFile::remove(path("x.pdf"));
        for (QString& a : args) a = inFolder(a);
        const Run r = run(args, display);
        QCOMPARE(r.status, status);
        QCOMPARE(r.out, QByteArray());
        const QString stderrText = QString::fromUtf8(r.err);
        // A refusal is matched by its start, which leaves room for a reason after it. A success
        // must leave stderr empty.
        if (err.isEmpty())
            QCOMPARE(stderrText, QString());
        else
            QVERIFY2(stderrText.startsWith("orbitax-editor: " + inFolder(err)), qPrintable(stderrText));
        // For "--pdf" as the last word the index lies past the end and value() gives an empty
        // string, hence the fallback to x.pdf below. For "--pdf=fav.pdf" indexOf() gives -1,
        // value(0) takes the first word, and the loop replaces it with what follows the six
        // characters of "--pdf=".
        QString pdf = args.value(args.indexOf("--pdf") + 1);
        for (const QString& a : args)
            if (a.startsWith("--pdf=")) pdf = a.mid(6);
        if (pdf.isEmpty()) pdf = "x.pdf";
        // QDir::filePath() leaves an absolute name alone, which the %D row needs; path() would not
        // do.
        const QStringList pages = pdfpages::pages(QDir(folder.path()).filePath(pdf));
        if (names.isEmpty()) {
            QVERIFY(!QFile::exists(QDir(folder.path()).filePath(pdf)));
            return;
        }
        QCOMPARE(pdfpages::namesInOrder(pages, ChannelName), names);
        QCOMPARE(pages.size(), 1);
        QVERIFY(pages[0].contains("Page 1 of 1"));
        // Rows that print must therefore keep FILE as their last argument.
        QVERIFY(pages[0].trimmed().startsWith(args.last()));  // the header names the file
    }

    // The help names every option the editor takes, so the manual page's test can rely on it.
    void helpNamesEveryOption() {
        // Options are looked for with their value names, so rewording the help means changing this
        // list too.
        const Run r = run({"--help"}, true);
        for (const char* option :
             {"--screenshot OUT.png", "--page PAGE", "--pdf OUT.pdf", "--view VIEW", "-h, --help",
              "--version", "-platform", "-reverse", "channels", "satellites", "favorites", "Exit status"})
            QVERIFY2(r.out.contains(option), option);
        QVERIFY(r.out.endsWith("orbitax-editor(1) says more.\n"));
    }
};

// The editor runs as a child process and QImage needs no GUI application, so the test itself does
// without a display.
QTEST_GUILESS_MAIN(EditorProgramTest)
#include "EditorProgramTest.moc"
