/*
 * Turns the arguments into an EditorOptions, either filled in or carrying a usage error, and holds
 * the help and version texts. Arguments travel as strings with one character per byte, from
 * byteStrings through QCommandLineParser and back through bytesOf. An option without its value is
 * looked for first, then the parser's own errors, then help and version, and after those the
 * values themselves; the first problem found ends the work. Nothing is printed here and no state
 * is kept between calls.
 */
#include "app/EditorOptions.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cctype>
#include <cstring>

#include "app/TerminalText.h"
#include "ui/document/LanguageTable.h"

namespace {

// Goes into the messages for a missing and for a wrong --page value, so it must name what
// pageIndex accepts.
const char* const PageNames = "channels, satellites or favorites";

// "en, de, ... or ar", from the language table.
QByteArray languageCodes() {
    QByteArray codes;
    for (std::size_t i = 0; i < LanguageTable.size(); ++i) {
        // Three codes give "en, de or fr": a comma before the second, " or " before the last. A
        // single code gets no separator.
        if (i > 0) codes += i + 1 == LanguageTable.size() ? " or " : ", ";
        codes += LanguageTable[i].code;
    }
    return codes;
}

// The numbers are not consecutive: favorites is 3, and no name gives 2. The match is exact, case
// included, and -1 tells the caller that the name is unknown.
int pageIndex(const QString& name) {
    if (name == "channels") return 0;
    if (name == "satellites") return 1;
    if (name == "favorites") return 3;
    return -1;
}

// Each argument's bytes as Latin-1 characters: every byte stays itself, so a file name that is not
// UTF-8 comes back exactly, and the option names, ASCII, read the same.
QStringList byteStrings(int argc, const char* const* argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLatin1(argv[i]);
    return args;
}

// Undoes byteStrings. Characters above U+00FF have no byte to go back to, so it suits strings that
// began as bytes.
QByteArray bytesOf(const QString& arg) { return arg.toLatin1(); }

// An ESC byte in the argument comes out as the four characters \x1b, and a long argument is cut,
// so the message stays one readable line.
QByteArray quoted(const QString& arg) { return "'" + forTerminal(bytesOf(arg)) + "'"; }

// The argument an unknown option name came from, as it was typed.
QString typedOption(const QStringList& args, const QString& name) {
    // The parser reports a name without dashes or value, so both are cut off before comparing:
    // "-colour=red" matches the name "colour" and is returned as "-colour".
    for (const QString& arg : args) {
        QString bare = arg;
        while (bare.startsWith('-')) bare.remove(0, 1);
        if (arg.startsWith('-') && bare.section('=', 0, 0) == name) return arg.section('=', 0, 0);
    }
    return "--" + name;
}

// The value-taking option that ends the arguments without its value, if one does. An option takes
// whatever follows it as its value, as getopt does, so "--screenshot --page" draws into "--page".
QString optionLackingValue(const QStringList& args) {
    // Starts after the program's name. "--page=x" equals neither spelling, so it does not use up
    // the argument after it.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == "--") return {};
        for (const char* name : {"screenshot", "page", "lang"}) {
            if (args[i] != QString("-") + name && args[i] != QString("--") + name) continue;
            if (i + 1 == args.size()) return name;
            // Steps over the value, so it is not read as an option: in "--screenshot --page" the
            // second word is the value and nothing is lacking.
            ++i;
            break;
        }
    }
    return {};
}

// Qt's message as one of ours: lower case first, no full stop.
QByteArray fromQt(const QString& text) {
    QByteArray line = forTerminal(bytesOf(text));
    // The cast matters: tolower is undefined for a negative char, which a byte above 0x7F can be.
    if (!line.isEmpty()) line[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[0])));
    if (line.endsWith('.')) line.chop(1);
    return line;
}

EditorOptions usageError(const QByteArray& error) {
    EditorOptions o;
    o.action = EditorOptions::Action::UsageError;
    o.error = error;
    return o;
}

}  // namespace

EditorOptions parseEditorOptions(int argc, const char* const* argv) {
    const QStringList args = byteStrings(argc, argv);
    QCommandLineParser parser;
    // -screenshot reads as --screenshot, as Qt's own -platform does; there are no short options to bundle.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{"h", "help"});
    const QCommandLineOption version("version");
    const QCommandLineOption screenshot("screenshot", QString(), "OUT.png");
    const QCommandLineOption page("page", QString(), "PAGE");
    const QCommandLineOption lang("lang", QString(), "CODE");
    parser.addOptions({help, version, screenshot, page, lang});
    parser.addPositionalArgument("FILE", {}, "[FILE]");

    // Must come before parse, which would report the missing value in Qt's words instead of naming
    // what the option takes.
    const QString lacking = optionLackingValue(args);
    if (lacking == "screenshot") return usageError("--screenshot needs a value: the PNG file to write");
    if (lacking == "page") return usageError(QByteArray("--page needs a value: ") + PageNames);
    if (lacking == "lang") return usageError("--lang needs a value: " + languageCodes());

    // Unlike process(), parse() neither prints nor exits, so the caller decides what happens with
    // the error.
    if (!parser.parse(args)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return usageError("unknown option " + quoted(typedOption(args, unknown.first())));
        return usageError(fromQt(parser.errorText()));
    }
    EditorOptions o;
    // Help wins over version, and both over the values: "--help --page nowhere" still gives the
    // help, while an unknown option has already been refused above.
    if (parser.isSet(help)) {
        o.action = EditorOptions::Action::Help;
        return o;
    }
    if (parser.isSet(version)) {
        o.action = EditorOptions::Action::Version;
        return o;
    }
    if (parser.isSet(screenshot)) {
        // Back to the bytes as typed, then decoded in the system's encoding, since this name is
        // kept as a QString and not as bytes.
        o.screenshot = QString::fromLocal8Bit(bytesOf(parser.value(screenshot)));
        // Reached by "--screenshot=", which has a value, though an empty one, and so passes
        // optionLackingValue.
        if (o.screenshot.isEmpty()) return usageError("--screenshot needs a value: the PNG file to write");
    }
    if (parser.isSet(page)) {
        const QString name = parser.value(page);
        o.page = pageIndex(name);
        if (o.page < 0) return usageError(QByteArray("--page takes ") + PageNames + ", not " + quoted(name));
    }
    if (parser.isSet(lang)) {
        const QString code = parser.value(lang);
        if (!IsLanguageCode(bytesOf(code).toStdString()))
            return usageError("--lang takes " + languageCodes() + ", not " + quoted(code));
        o.language = code;
    }
    const QStringList files = parser.positionalArguments();
    // Names the first two and hints at the rest: a, b and c give "one FILE at most, not 3: 'a' 'b'
    // ...".
    if (files.size() > 1)
        return usageError("one FILE at most, not " + QByteArray::number(files.size()) + ": " +
                          quoted(files[0]) + " " + quoted(files[1]) + (files.size() > 2 ? " ..." : ""));
    if (!files.isEmpty()) {
        // The parser counts a lone dash as a positional argument, so it arrives here and not among
        // the unknown options.
        if (files[0] == "-")
            return usageError("'-' is no FILE: the database cannot come from standard input");
        if (files[0].isEmpty()) return usageError("the FILE given is an empty name");
        o.file = bytesOf(files[0]);
    }
    return o;
}

// Compares whole arguments, dashes included, and stops at "--", after which words are file names.
// "-platform=xcb" therefore does not match "-platform".
bool hasArgument(int argc, const char* const* argv, const char* name) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) return false;
        if (std::strcmp(argv[i], name) == 0) return true;
    }
    return false;
}

// A const at namespace scope is private to its file by default; the extern declaration in the
// header is what lets others link to it.
const char* const EditorTryHelp = "Try 'orbitax-editor --help' for more information.\n";

// Page names and language codes are spelled out by hand here, unlike in the error messages, so a
// new row in LanguageTable needs a change here too.
const char* editorHelpText() {
    return "usage:\n"
           "  orbitax-editor [--lang CODE] [FILE]    open the channel database FILE in the window (without\n"
           "                                         FILE, an empty window)\n"
           "  orbitax-editor --screenshot OUT.png [--page PAGE] [--lang CODE] [FILE]\n"
           "                                         draw the window as it first opens, with FILE loaded,\n"
           "                                         into the PNG file OUT.png, and exit; needs no display\n"
           "  orbitax-editor --help                  this text\n"
           "  orbitax-editor --version               the version\n"
           "\n"
           "Options:\n"
           "  --screenshot OUT.png   the PNG file to draw the window into; the user's settings are\n"
           "                         neither read nor written, messages go to standard error\n"
           "  --page PAGE            with --screenshot: the page to draw, channels (the default),\n"
           "                         satellites or favorites\n"
           "  --lang CODE            the window's language instead of the system's: en, de, fr, es,\n"
           "                         it, nl, pl, ru, tr or ar (also chosen under Edit > Settings...)\n"
           "  -h, --help             this text\n"
           "  --version              the version\n"
           "Qt's own options work as well, among them -platform NAME (xcb, wayland, offscreen),\n"
           "-style NAME (Fusion) and -reverse (the window laid out right to left).\n"
           "\n"
           "Exit status: 0 the window was closed, or the screenshot was written (and FILE opened);\n"
           "1 the screenshot could not be written or FILE not opened for it, or there is no display\n"
           "for the window; 2 bad usage.\n"
           "The manual page orbitax-editor(1) says more.\n";
}

// ORBITAX_VERSION has to be a string literal, as it is joined to its neighbours at compile time.
const char* editorVersionText() {
    return "orbitax-editor (ORBITA-X Editor) " ORBITAX_VERSION
           "\n"
           "Copyright (C) 2026 ORBITA-X Editor maintainers\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}
