// The file dialogs of the window, giving paths that name the file the user chose even when its name is
// not valid UTF-8 (FilePath.h).
#pragma once

#include <QString>

class QWidget;

// A file to read; empty when cancelled. The dialog takes any typed name, as Qt's own dialog would refuse
// the U+FFFD form of a name it cannot list; a name that is not there is then said by the load.
QString askFileToOpen(QWidget* parent, const QString& caption, const QString& folder, const QString& filter);
// A file to write, asking before one that exists is replaced; empty when cancelled.
QString askFileToSave(QWidget* parent, const QString& caption, const QString& folder, const QString& filter,
                      const QString& defaultSuffix);
