// The editor's arguments as the program reads them once QApplication has taken Qt's own: what runs, the
// file's bytes, the screenshot and page, and the one line a usage error prints. No window is made.
#include <QtTest>
#include <vector>

#include "app/EditorOptions.h"

// addColumn<Action> and QFETCH pass values through Qt's meta-type system, so the enum is
// registered before its first use as a column type. The macro specializes a template of Qt's and
// so has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(EditorOptions::Action)

namespace {

using Action = EditorOptions::Action;

// Puts the program name at index 0, as main() gets it, so L{"db.bin"} is parsed with a count of 2.
// The pointers borrow the storage of the byte arrays, so args must stay unchanged during the call.
// There is no null entry after the last word, so the parser has to go by the count.
EditorOptions parse(const QList<QByteArray>& args) {
    std::vector<const char*> argv{"orbitax-editor"};
    for (const QByteArray& a : args) argv.push_back(a.constData());
    return parseEditorOptions(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

// Qt Test pairs each test slot with the slot of the same name ending in _data and runs it once per
// row. Accepted lines, refused lines and language codes have a table each, and the three tests go
// through parse().
class EditorOptionsTest : public QObject {
    Q_OBJECT

  private slots:
    // Columns and QFETCH must agree in name and type, and a row streams its values in column
    // order. FILE is held as bytes, while the screenshot is a QString.
    void argumentsGiveWhatRuns_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("screenshot");
        QTest::addColumn<int>("page");
        using L = QList<QByteArray>;
        QTest::newRow("nothing") << L{} << Action::Run << QByteArray() << QString() << 0;
        QTest::newRow("a file") << L{"db.bin"} << Action::Run << QByteArray("db.bin") << QString() << 0;
        // A lone 0xE9 is not valid UTF-8, so a detour through QString would change the name and
        // the file could not be opened. The dot after it also ends the hex escape.
        QTest::newRow("a Latin-1 name keeps its bytes")
            << L{"caf\xe9.bin"} << Action::Run << QByteArray("caf\xe9.bin") << QString() << 0;
        QTest::newRow("a UTF-8 name")
            << L{"caf\xc3\xa9.bin"} << Action::Run << QByteArray("caf\xc3\xa9.bin") << QString() << 0;
        // The page is a number: channels is 0, satellites 1 and, in the next row, favorites 3, so
        // it is not the position among the three words.
        QTest::newRow("screenshot, page, file")
            << L{"--screenshot", "out.png", "--page", "satellites", "db.bin"} << Action::Run
            << QByteArray("db.bin") << "out.png" << 1;
        QTest::newRow("file first") << L{"db.bin", "--screenshot", "out.png", "--page", "favorites"}
                                    << Action::Run << QByteArray("db.bin") << "out.png" << 3;
        QTest::newRow("values after =")
            << L{"--screenshot=out.png", "--page=channels"} << Action::Run << QByteArray() << "out.png" << 0;
        QTest::newRow("one dash, as Qt's options")
            << L{"-screenshot", "out.png"} << Action::Run << QByteArray() << "out.png" << 0;
        // The word after --screenshot is its value whatever it looks like. Here "--page" becomes
        // the picture's name and the page stays 0.
        QTest::newRow("a screenshot named like an option")
            << L{"--screenshot", "--page"} << Action::Run << QByteArray() << "--page" << 0;
        QTest::newRow("the last screenshot counts") << L{"--screenshot", "a.png", "--screenshot", "b.png"}
                                                    << Action::Run << QByteArray() << "b.png" << 0;
        QTest::newRow("page without a screenshot is taken")
            << L{"--page", "satellites"} << Action::Run << QByteArray() << QString() << 1;
        QTest::newRow("a file after --")
            << L{"--", "--page"} << Action::Run << QByteArray("--page") << QString() << 0;
        QTest::newRow("help") << L{"--help"} << Action::Help << QByteArray() << QString() << 0;
        QTest::newRow("-h") << L{"-h"} << Action::Help << QByteArray() << QString() << 0;
        QTest::newRow("help beside a file")
            << L{"db.bin", "--help"} << Action::Help << QByteArray() << QString() << 0;
        // Help wins over the count of files, which alone would be a usage error. It does not win
        // over an unknown option, as the error table shows.
        QTest::newRow("help beside two files")
            << L{"a.bin", "b.bin", "--help"} << Action::Help << QByteArray() << QString() << 0;
        QTest::newRow("version") << L{"--version"} << Action::Version << QByteArray() << QString() << 0;
    }
    void argumentsGiveWhatRuns() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(Action, action);
        QFETCH(QByteArray, file);
        QFETCH(QString, screenshot);
        QFETCH(int, page);
        const EditorOptions o = parse(args);
        // Compared first, so that a line refused by mistake shows its message and not just a
        // different action.
        QCOMPARE(o.error, QByteArray());
        QCOMPARE(o.action, action);
        QCOMPARE(o.file, file);
        QCOMPARE(o.screenshot, screenshot);
        QCOMPARE(o.page, page);
    }

    void aUsageErrorNamesItsProblemInOneLine_data() {
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QByteArray>("error");
        using L = QList<QByteArray>;
        QTest::newRow("unknown option") << L{"--bogus"} << QByteArray("unknown option '--bogus'");
        // The message names the option without "=1", so both spellings give the same text.
        QTest::newRow("unknown option with a value")
            << L{"--bogus=1"} << QByteArray("unknown option '--bogus'");
        QTest::newRow("unknown short option") << L{"-x", "db.bin"} << QByteArray("unknown option '-x'");
        QTest::newRow("unknown before help")
            << L{"--help", "--bogus"} << QByteArray("unknown option '--bogus'");
        QTest::newRow("screenshot without its value")
            << L{"db.bin", "--screenshot"} << QByteArray("--screenshot needs a value: the PNG file to write");
        QTest::newRow("screenshot with an empty value")
            << L{"--screenshot="} << QByteArray("--screenshot needs a value: the PNG file to write");
        QTest::newRow("page without its value")
            << L{"--screenshot", "out.png", "--page"}
            << QByteArray("--page needs a value: channels, satellites or favorites");
        QTest::newRow("page of another name")
            << L{"--page", "transponders"}
            << QByteArray("--page takes channels, satellites or favorites, not 'transponders'");
        QTest::newRow("language without its value")
            << L{"db.bin", "--lang"}
            << QByteArray("--lang needs a value: en, de, fr, es, it, nl, pl, ru, tr or ar");
        QTest::newRow("a language the editor does not speak")
            << L{"--lang", "pt"}
            << QByteArray("--lang takes en, de, fr, es, it, nl, pl, ru, tr or ar, not 'pt'");
        QTest::newRow("a language written as a locale")
            << L{"--lang=de_DE"}
            << QByteArray("--lang takes en, de, fr, es, it, nl, pl, ru, tr or ar, not 'de_DE'");
        QTest::newRow("two files") << L{"a.bin", "b.bin"}
                                   << QByteArray("one FILE at most, not 2: 'a.bin' 'b.bin'");
        // The count is the full one, but the message quotes the first two names and puts dots for
        // the rest, which keeps the line short.
        QTest::newRow("three files") << L{"a", "b", "c"}
                                     << QByteArray("one FILE at most, not 3: 'a' 'b' ...");
        QTest::newRow("standard input")
            << L{"-"} << QByteArray("'-' is no FILE: the database cannot come from standard input");
        // An empty word differs from no word: L{} runs without a file, L{""} is refused.
        QTest::newRow("an empty name") << L{""} << QByteArray("the FILE given is an empty name");
        QTest::newRow("a value for help") << L{"--help=all"} << QByteArray("unexpected value after '--help'");
        // The escape byte comes out as the four characters \x1b, so printing the message cannot
        // drive the terminal. The printable "[2J" after it stays as it is.
        QTest::newRow("controls shown, not sent")
            << L{"--x\x1b[2J"} << QByteArray("unknown option '--x\\x1b[2J'");
        QTest::newRow("bytes outside UTF-8 shown")
            << L{"a", "caf\xe9"} << QByteArray("one FILE at most, not 2: 'a' 'caf\\xe9'");
        // C2 9B is valid UTF-8, for U+009B, so a check for broken UTF-8 alone would let it
        // through. It is shown byte by byte all the same.
        QTest::newRow("a C1 control shown")
            << L{"a", "x\xc2\x9b"} << QByteArray("one FILE at most, not 2: 'a' 'x\\xc2\\x9b'");
        // Of 100 letters 60 are kept, followed by an ellipsis (E2 80 A6 in UTF-8) inside the
        // closing quote.
        QTest::newRow("a long word cut")
            << L{"a", QByteArray(100, 'n')}
            << QByteArray("one FILE at most, not 2: 'a' '" + QByteArray(60, 'n') + "\xE2\x80\xA6'");
    }
    // --lang takes each code of the language table, beside the screenshot and the file.
    void languageIsOneOfTheTable_data() {
        using L = QList<QByteArray>;
        QTest::addColumn<QList<QByteArray>>("args");
        QTest::addColumn<QString>("language");
        // The codes are written out here, so a language added to the editor needs its code in this
        // list to be tested.
        for (const char* code : {"en", "de", "fr", "es", "it", "nl", "pl", "ru", "tr", "ar"})
            QTest::newRow(code) << L{"--lang", code, "db.bin"} << code;
        QTest::newRow("with =") << L{"--screenshot", "o.png", "--lang=ru"} << "ru";
        // An empty language tells the caller that none was named.
        QTest::newRow("none given: the system's") << L{"db.bin"} << QString();
    }
    void languageIsOneOfTheTable() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QString, language);
        const EditorOptions o = parse(args);
        QCOMPARE(o.action, Action::Run);
        QCOMPARE(o.language, language);
    }

    // Compares the bare message. The program's output wraps it in "orbitax-editor: " and the hint
    // to try --help, which EditorProgramTest checks.
    void aUsageErrorNamesItsProblemInOneLine() {
        QFETCH(QList<QByteArray>, args);
        QFETCH(QByteArray, error);
        const EditorOptions o = parse(args);
        QCOMPARE(o.action, Action::UsageError);
        QCOMPARE(o.error, error);
    }
};

// Makes a QCoreApplication, so the test runs without a display. The moc include below is needed
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(EditorOptionsTest)
#include "EditorOptionsTest.moc"
