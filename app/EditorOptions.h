// The editor's command line:
//   orbitax-editor [FILE]
//   orbitax-editor --screenshot OUT.png [--page channels|satellites|favorites] [FILE]
#pragma once

#include <QByteArray>
#include <QString>

struct EditorOptions {
    QByteArray file;  // the name's bytes as given: they need not be UTF-8
    QString screenshot;
    int page = 0;
    bool ok = true;
};

EditorOptions parseEditorOptions(int argc, const char* const* argv);
