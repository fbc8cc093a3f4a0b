/*
 * Turns rows of a view into pages for a printer or a PDF. channelPrintJob collects the texts
 * first; paintChannelPages then measures them on the given device, lets layOutPages split them
 * into blocks side by side, and paints page by page with those measures. Measuring and painting
 * must use the same fonts and device, or the column widths no longer fit the texts.
 * writeChannelPdf wraps the painting in a file that is committed at the end.
 */
#include "ui/window/ChannelPrint.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>
#include <array>

#include "model/ChannelDb.h"
#include "model/ReceiverRules.h"
#include "ui/document/FilePath.h"
#include "ui/grid/Latin1.h"

namespace {

using namespace orbitax;

QString columnTitle(unsigned column) {
    switch (column) {
        case PrintNumber: return QCoreApplication::translate("ChannelPrint", "No.");
        case PrintName: return QCoreApplication::translate("ChannelPrint", "Name");
        case PrintFrequency: return QCoreApplication::translate("ChannelPrint", "MHz");
        case PrintPolarisation: return QCoreApplication::translate("ChannelPrint", "Pol");
        case PrintSymbolRate: return QCoreApplication::translate("ChannelPrint", "SR");
        case PrintSatellite: return QCoreApplication::translate("ChannelPrint", "Satellite");
        default: return QCoreApplication::translate("ChannelPrint", "SID");
    }
}

bool rightAligned(unsigned column) {
    return column == PrintNumber || column == PrintFrequency || column == PrintSymbolRate ||
           column == PrintServiceId;
}

// A name no file system minds: what could be a path or trouble in a shell becomes "_".
QString fileNamePart(const QString& text) {
    // "Sport/HD 1" becomes "Sport_HD_1". Letters outside ASCII are kept, and an empty text gives
    // an empty part.
    QString part;
    for (QChar c : text) part += c.isLetterOrNumber() || c == '.' || c == '-' ? c : QChar('_');
    return part;
}

// The measures of one device's pages, in its pixels.
struct Metrics {
    QFont body, bold, header;
    double rowHeight, headerHeight, footerHeight, padding, gap;
    std::array<double, PrintColumnCount> widths{};
    double blockWidth = 0;
};

Metrics measure(QPagedPaintDevice& device, const ChannelPrintJob& job) {
    Metrics m;
    m.body = QFont("DejaVu Sans", 8);
    m.bold = m.body;
    m.bold.setBold(true);
    m.header = QFont("DejaVu Sans", 10);
    m.header.setBold(true);
    // The metrics take the device, as the same 8 point font covers far more pixels at 600 dpi than
    // on a screen.
    const QFontMetricsF body(m.body, &device), bold(m.bold, &device), header(m.header, &device);
    m.rowHeight = body.height() * 1.25;
    m.headerHeight = header.height() * 2;
    m.footerHeight = body.height() * 2;
    m.padding = body.horizontalAdvance("  ");
    m.gap = body.horizontalAdvance("M") * 3;
    // A column is as wide as its widest text, be it the title in bold or a cell in the body font.
    // The padding added afterwards is the space between neighbouring columns.
    for (unsigned c = 0; c < PrintColumnCount; ++c) m.widths[c] = bold.horizontalAdvance(columnTitle(c));
    for (const PrintRow& row : job.rows)
        for (unsigned c = 0; c < PrintColumnCount; ++c)
            m.widths[c] = std::max(m.widths[c], body.horizontalAdvance(QString::fromStdString(row[c])));
    for (double& w : m.widths) w += m.padding;
    // A block wider than the page gives its names the room that is left, and they are cut short.
    double others = 0;
    for (unsigned c = 0; c < PrintColumnCount; ++c)
        if (c != PrintName && c != PrintSatellite) others += m.widths[c];
    const double names = m.widths[PrintName] + m.widths[PrintSatellite];
    const double room = device.width() - others;
    // On a device 1000 wide, with other columns of 400 and names of 500 and 300, the room is 600
    // and the factor 600 / 800 = 0.75: the names get 375 and 225, and the block is 1000 wide. Both
    // lines use the sum taken before either column was shrunk.
    if (names > room && room > 0) {
        m.widths[PrintName] *= room / names;
        m.widths[PrintSatellite] *= room / names;
    }
    m.blockWidth = others + std::min(names, std::max(room, 0.0));
    return m;
}

void paintHeader(QPainter& p, const Metrics& m, const ChannelPrintJob& job, double width) {
    p.setFont(m.header);
    // Three parts of a third each, so a long file or list name is cut short rather than run over the next.
    const double third = width / 3;
    const auto part = [&](int index, Qt::Alignment align, const QString& text) {
        // The texts fill the top half of the header and the line sits at 0.6 of its height, which
        // leaves a gap above the titles that start at headerHeight.
        const QRectF box(index * third, 0, third, m.headerHeight / 2);
        p.drawText(box, align | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(text, Qt::ElideMiddle, int(third - m.padding)));
    };
    part(0, Qt::AlignLeft, job.fileName);
    part(1, Qt::AlignHCenter, job.viewName);
    part(2, Qt::AlignRight, QLocale().toString(job.date, QLocale::ShortFormat));
    p.drawLine(QPointF(0, m.headerHeight * 0.6), QPointF(width, m.headerHeight * 0.6));
}

void paintFooter(QPainter& p, const Metrics& m, unsigned page, unsigned pages, double width, double height) {
    p.setFont(m.body);
    p.drawText(QRectF(0, height - m.footerHeight / 2, width, m.footerHeight / 2), Qt::AlignCenter,
               QCoreApplication::translate("ChannelPrint", "Page %1 of %2").arg(page).arg(pages));
}

// Cuts and draws with the font the caller has set on the painter, so the titles need the bold font
// set first. `cells` must hold a text for each column.
void paintCells(QPainter& p, const Metrics& m, double x, double y, const QStringList& cells) {
    for (unsigned c = 0; c < PrintColumnCount; ++c) {
        const QRectF cell(x + m.padding / 2, y, m.widths[c] - m.padding, m.rowHeight);
        // The cast drops the fraction: a cell of 57.8 pixels would give 57 and cut a text that
        // just fits. Adding 1 gives 58 and leaves it whole.
        const QString text = p.fontMetrics().elidedText(cells[c], Qt::ElideRight, int(cell.width()) + 1);
        p.drawText(cell, (rightAligned(c) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, text);
        x += m.widths[c];
    }
}

QStringList titles() {
    QStringList cells;
    for (unsigned c = 0; c < PrintColumnCount; ++c) cells << columnTitle(c);
    return cells;
}

QStringList texts(const PrintRow& row) {
    QStringList cells;
    for (const std::string& cell : row) cells << QString::fromStdString(cell);
    return cells;
}

}  // namespace

QString printedViewName(const TChannelDb& db, const ChannelView& view) {
    // The test for a negative favList comes before the cast, since -1 as uint8_t would be 255 and
    // ask for a list that was not chosen.
    if (view.kind == ViewFavourite && view.favList >= 0)
        return QCoreApplication::translate("ChannelPrint", "Favourite list %1")
            .arg(nameToText(db.FavListName(static_cast<uint8_t>(view.favList))));
    if (view.kind == ViewFavourite)
        return QCoreApplication::translate("ChannelPrint",
                                           "Favourites");  // no list chosen yet: an empty view
    return IsRadioView(view.kind) ? QCoreApplication::translate("ChannelPrint", "Radio channels")
                                  : QCoreApplication::translate("ChannelPrint", "TV channels");
}

ChannelPrintJob channelPrintJob(const TChannelDb& db, const ChannelView& view,
                                const std::vector<unsigned>& viewRows, const QString& fileName) {
    return {fileName, printedViewName(db, view), QDate::currentDate(), printRows(db, viewRows)};
}

std::vector<unsigned> allViewRows(const TChannelDb& db) {
    std::vector<unsigned> rows(db.ViewCount());
    for (unsigned r = 0; r < rows.size(); ++r) rows[r] = r + 1;
    return rows;
}

QString pdfFileName(const QString& databasePath, const TChannelDb& db, const ChannelView& view) {
    // Just the last extension goes: "my.list.db" gives "my.list" and, for the TV view,
    // "my.list-tv-channels.pdf". A file called ".db" has no base name left, so "channels" takes
    // its place.
    QString base = QFileInfo(filepath::readable(filepath::fileName(databasePath))).completeBaseName();
    base = fileNamePart(base.isEmpty() ? QString("channels") : base);
    if (view.kind == ViewFavourite && view.favList >= 0)
        return base + "-favourites-" +
               fileNamePart(nameToText(db.FavListName(static_cast<uint8_t>(view.favList)))) + ".pdf";
    if (view.kind == ViewFavourite) return base + "-favourites.pdf";
    return base + (IsRadioView(view.kind) ? "-radio-channels.pdf" : "-tv-channels.pdf");
}

unsigned paintChannelPages(QPagedPaintDevice& device, const ChannelPrintJob& job) {
    const Metrics m = measure(device, job);
    const double width = device.width(), height = device.height();
    const auto rowCount = static_cast<unsigned>(job.rows.size());
    const PrintLayout layout = layOutPages(
        rowCount, {width, height, m.headerHeight, m.footerHeight, m.rowHeight, m.blockWidth, m.gap});
    // The painter opens the first page itself, which is why newPage is called from the second page
    // on. It ends the painting when it goes out of scope, before the caller closes the device.
    QPainter p(&device);
    for (unsigned page = 0; page < layout.pageCount; ++page) {
        if (page > 0) device.newPage();
        paintHeader(p, m, job, width);
        if (rowCount == 0) {
            p.setFont(m.body);
            p.drawText(QRectF(0, m.headerHeight, width, m.rowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("ChannelPrint", "No channels in this view."));
        }
        for (unsigned block = 0; block < layout.blocksPerPage; ++block) {
            const unsigned count = rowsInBlock(layout, rowCount, page, block);
            if (count == 0) break;
            const double x = block * (m.blockWidth + m.gap);
            p.setFont(m.bold);
            paintCells(p, m, x, m.headerHeight, titles());
            p.setFont(m.body);
            // Rows run down a block, then down the block to its right, then on to the next page.
            // With 40 rows a block and 80 a page, block 1 of page 1 (both counted from 0) starts
            // at 80 + 40 = 120. Its first line is drawn one row height below the header, under the
            // titles.
            const unsigned first = page * layout.rowsPerPage() + block * layout.rowsPerBlock;
            for (unsigned line = 0; line < count; ++line)
                paintCells(p, m, x, m.headerHeight + (line + 1) * m.rowHeight, texts(job.rows[first + line]));
        }
        paintFooter(p, m, page + 1, layout.pageCount, width, height);
    }
    return layout.pageCount;
}

QString writeChannelPdf(const QString& path, const ChannelPrintJob& job) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    {
        // The inner scope destroys the writer before commit, so that the end of the PDF is in the
        // file when it replaces the target.
        QPdfWriter pdf(&file);
        pdf.setTitle(job.fileName + " - " + job.viewName);
        pdf.setCreator(QCoreApplication::applicationName());
        // Layout and resolution are set before painting, because measure reads the device's width.
        // Less the margins, the page is 273 by 186 mm, or roughly 6450 by 4390 pixels at 600 dpi.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                      QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter));
        pdf.setResolution(600);
        paintChannelPages(pdf, job);
    }
    // A write that failed during the painting is reported here too, as commit then returns false
    // and leaves the target alone.
    if (!file.commit()) return file.errorString();
    return {};
}
