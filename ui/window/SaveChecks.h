// The dialog that lists the checks' findings before a save and lets the user save anyway or go back.
#pragma once

#include <QCoreApplication>
#include <QStringList>

class QDialog;
class QWidget;

inline constexpr const char* SaveAnywayText = QT_TRANSLATE_NOOP("SaveChecks", "&Save Anyway");
inline constexpr const char* GoBackText = QT_TRANSLATE_NOOP("SaveChecks", "&Go Back");

// The dialog, not yet shown: accepted means save anyway. Deleted with its parent.
QDialog* MakeSaveChecksDialog(QWidget* parent, const QStringList& findings);

// Shows the dialog and waits: true to save anyway.
bool RunSaveChecksDialog(QWidget* parent, const QStringList& findings);
