// The editor's command line:
//   orbitax-editor [FILE]
//   orbitax-editor --screenshot OUT.png [--page channels|satellites|favorites] [FILE]
//   orbitax-editor --pdf OUT.pdf [--view tv|radio|fav=N] FILE
//   orbitax-editor --help | --version
// and --lang CODE with any of them but --help and --version: the window's language.
// Qt's own options (-platform, -style, -reverse, ...) are taken out by QApplication first, so the
// arguments given here are the ones left after it.
#pragma once

#include <QByteArray>
#include <QString>

struct EditorOptions {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    QByteArray file;  // the name's bytes as given: they need not be UTF-8
    QString screenshot;
    int page = 0;
    QString language;  // a code of the language table, or empty to follow the system
    QString pdf;       // the PDF of one view's channel list to write, without a window
    enum class View { Tv, Radio, Favourite };
    View view = View::Tv;
    int favList = 0;   // with View::Favourite: the list's index, from 0 as orbitax counts them
    QByteArray error;  // for a usage error: one line naming the problem, safe to print on a terminal
};

EditorOptions parseEditorOptions(int argc, const char* const* argv);

// Whether the argument is given, as Qt's own options are before QApplication takes them out.
bool hasArgument(int argc, const char* const* argv, const char* name);

const char* editorHelpText();
const char* editorVersionText();
// The line after a usage error's own.
extern const char* const EditorTryHelp;
