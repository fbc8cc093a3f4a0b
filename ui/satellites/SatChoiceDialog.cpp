/*
 * Builds a modal-style question from a parsed satellites file and turns the answer into an index.
 * The constructor adds one row per sat in the order of xml.sats and highlights a likely match, and
 * Chosen() later reads the highlighted row back as the index into that same vector, so the list
 * must stay unsorted and unfiltered.
 */
#include "ui/satellites/SatChoiceDialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QString SatChoiceDialog::SatText(const SatellitesXmlSat& sat) {
    const QString name = QString::fromStdString(sat.name);
    const QString position = sat.position
                                 ? QString::fromStdString(PositionText(static_cast<int16_t>(*sat.position)))
                                 : tr("no position");
    // The multi-argument arg() fills all places in one pass, so a sat name that itself holds "%2"
    // stays as it is.
    return tr("%1  at %2  (line %3, transponders: %4)")
        .arg(name, position, QString::number(sat.line), QString::number(sat.table.entries.size()));
}

SatChoiceDialog::SatChoiceDialog(const QString& fileName, const QString& satellite, const SatellitesXml& xml,
                                 int position, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QCoreApplication::translate("ScanImportDialog", "Import Transponders"));  // the preview's
    auto* layout = new QVBoxLayout(this);
    Question = new QLabel(tr("No sat of %1 stands alone at the position of %2.\n"
                             "Import the transponders of this sat:")
                              .arg(fileName, satellite),
                          this);
    Question->setTextFormat(Qt::PlainText);  // names are not markup
    Question->setWordWrap(true);
    layout->addWidget(Question);

    Sats = new QListWidget(this);
    int first = -1;
    for (std::size_t i = 0; i < xml.sats.size(); ++i) {
        Sats->addItem(SatText(xml.sats[i]));
        // Keeps the earliest match: sats at 130, 192 and 192 with position 192 give row 1. A sat
        // without a position never equals the number.
        if (first < 0 && xml.sats[i].position == position) first = static_cast<int>(i);
    }
    Sats->setCurrentRow(first >= 0 ? first : 0);
    layout->addWidget(Sats, 1);

    auto* buttons = new QDialogButtonBox(this);
    ImportButton = buttons->addButton(QCoreApplication::translate("ScanImportDialog", "Import"),
                                      QDialogButtonBox::AcceptRole);
    CancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    ImportButton->setDefault(true);
    // With no sats, setCurrentRow(0) finds no row, Chosen() stays -1, and this keeps Import from
    // accepting that.
    ImportButton->setEnabled(Sats->count() > 0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click chooses, as in a file dialog.
    connect(Sats, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(560, 420);
}

// Cancelling leaves the highlight in place, so the index counts only after the dialog was
// accepted.
int SatChoiceDialog::Chosen() const { return Sats->currentRow(); }
