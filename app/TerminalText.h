// The user's words as the editor's messages quote them on a terminal.
#pragma once

#include <QByteArray>

// At most 60 bytes (then "…"), with every control (C0, DEL, C1) and every byte outside UTF-8 as \xNN, so
// that a name cannot move the cursor or retitle the terminal.
QByteArray forTerminal(const QByteArray& bytes);
