// The channel list of one view on paper or in a PDF: a header on each page (file, view, date), the
// columns' titles above each block of rows, and "Page 2 of 5" at the foot. What goes where is
// listings/PrintLayout's; this file measures and paints.
#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "listings/PrintLayout.h"
#include "ui/commands/EditCommands.h"

class QPagedPaintDevice;
class TChannelDb;

struct ChannelPrintJob {
    QString fileName;  // as the header shows it
    QString viewName;
    QDate date;
    std::vector<orbitax::PrintRow> rows;
};

// The view's title for a header: the TV or radio channels, or the favourite list by its name.
QString printedViewName(const TChannelDb& db, const ChannelView& view);

// The job for these rows of the view the database has selected (from 1, in the order to print).
ChannelPrintJob channelPrintJob(const TChannelDb& db, const ChannelView& view,
                                const std::vector<unsigned>& viewRows, const QString& fileName);

// Every row of the view the database has selected, in the view's order.
std::vector<unsigned> allViewRows(const TChannelDb& db);

// The PDF's suggested name: the database's base name and the view ("db-tv-channels.pdf").
QString pdfFileName(const QString& databasePath, const TChannelDb& db, const ChannelView& view);

// Paints every page onto a printer or PDF writer, which must not be painting yet. Returns the page count.
unsigned paintChannelPages(QPagedPaintDevice& device, const ChannelPrintJob& job);

// Writes the pages as a PDF (A4 landscape) through a temporary file beside `path`, so a failure leaves
// whatever was there. Empty on success, else the reason.
QString writeChannelPdf(const QString& path, const ChannelPrintJob& job);
