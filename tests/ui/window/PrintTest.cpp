// "Print..." and "Export PDF...": the pages are read back with pdftotext, as a reader sees them: the
// channels of the view shown in its order, block by block and page by page, with the header and the page
// numbers on every page.
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QPrinter>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>

#include "tests/support/DbSetup.h"
#include "tests/ui/support/EditorFixture.h"
#include "tests/ui/support/GridDriver.h"
#include "tests/ui/support/PdfPages.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/window/FileMenu.h"

using dbfile::DbFileBuilder;

namespace {

// The pattern needs three digits after the word, so the header texts "TV channels" and "Favourite
// list List 002" give no match and only the rows count. The accented alternative is the name that
// accentedNamesPrintAsTyped types into the grid.
const QRegularExpression ChannelName("(TV|Radio) \\d{3}|Télé Évasion");

// TV 001..TV 150 and Radio 151..Radio 180, more than a page of TV; "List 002" holds TV 002..TV 013 in
// the reverse of their TV order, so its order is its own.
std::vector<uint8_t> database() {
    const std::vector<uint8_t> image =
        DbFileBuilder().channels(150, 30).transponders(4).satellites(3).scanTps(2).favLists(2, 12).build();
    auto db = std::make_unique<TChannelDb>();
    // Zero means the image was loaded; on failure the caller gets an empty vector instead of a
    // database.
    if (db->LoadFromBytes(image.data(), image.size()) != 0) return {};
    // Favourite lists are indexed from 0 here, so 1 is the second list, "List 002".
    std::vector<uint16_t> members = dbsetup::favMembers(*db, 1);
    std::reverse(members.begin(), members.end());
    // The list gets back the same twelve members in reverse, so its membership stays as built and
    // only its order changes: TV 013 comes first and TV 002 last.
    db->ReorderFavList(1, members.data(), static_cast<unsigned>(members.size()));
    std::vector<uint8_t> out;
    db->SaveToBytes(out);
    return out;
}

// Both ends are included and the names run in either direction: numbered("TV", 13, 2) gives TV 013
// down to TV 002, twelve names. Equal ends give one name.
QStringList numbered(const QString& prefix, int from, int to) {
    QStringList names;
    // Both the end condition and the step are chosen by comparing from with to, which do not
    // change in the loop. For 13 to 2 it runs while n >= 2 in steps of -1.
    for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
        names << QString("%1 %2").arg(prefix).arg(n, 3, 10, QChar('0'));
    return names;
}

// Mouse clicks and keyboard focus need a window that is on screen. Tests that only trigger the
// export action do without this call.
bool showWindow(EditorFixture& f) {
    f.form->show();
    return QTest::qWaitForWindowExposed(f.form.get());
}

void clickRadio(QRadioButton* button) {
    // A radio button takes clicks on its indicator and label only, so the click goes near the left
    // edge at half height; the centre of a wide button could miss both.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

// Shows the view a case names: "tv", "radio" or "fav" (the second list).
void showView(EditorFixture& f, const QString& view) {
    // "tv" matches neither condition and leaves the view as it is after opening.
    if (view == "radio") clickRadio(f.form->Channels->RadioButton2);
    if (view == "fav") {
        clickRadio(f.form->Channels->FavRadioBtn);
        // One step down in the box goes from the first list to the second, the one whose order
        // database() reversed.
        QTest::keyClick(f.form->Channels->FavComboBox, Qt::Key_Down);
    }
}

// Ctrl+F on the grid, then the text typed key by key.
void find(EditorFixture& f, const QString& text) {
    QTest::keyClick(f.form->Channels->ChannelGrid, Qt::Key_F, Qt::ControlModifier);
    // The text goes to whatever widget Ctrl+F gave the focus to, so the window has to be shown
    // before this is called.
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Every page has the header (file, view, date) and its "Page i of n".
void checkHeadersAndNumbers(const QStringList& pages, const QString& viewName) {
    // A failed check below returns from this helper only. The test that called it is still
    // reported as failed, but its remaining lines run.
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // Blank lines before the header are trimmed away first; otherwise the first line could be
        // empty.
        const QString first = pages[i].trimmed().section('\n', 0, 0);
        QVERIFY2(first.startsWith("db.bin") && first.contains(viewName) && first.endsWith(date),
                 qPrintable(first));
        // The total is compared with the number of pages really in the PDF, so a header that
        // counts wrongly fails on its first page.
        QVERIFY2(pages[i].contains(QString("Page %1 of %2").arg(i + 1).arg(pages.size())),
                 qPrintable(pages[i]));
    }
}

}  // namespace

class PrintTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and each data row, so without pdftotext all
    // tests here are skipped, also those that read no PDF.
    void init() {
        if (!pdfpages::canRead()) QSKIP("pdftotext (poppler-utils) is not installed");
    }

    void printingWaitsForAFile() {
        EditorFixture f;
        QVERIFY(!f.form->Files->PrintChannels->isEnabled());
        QVERIFY(!f.form->Files->ExportPdf->isEnabled());
        QCOMPARE(f.form->Files->PrintChannels->shortcut(), QKeySequence(QKeySequence::Print));
        QVERIFY(f.open(database()));
        QVERIFY(f.form->Files->PrintChannels->isEnabled());
        QVERIFY(f.form->Files->ExportPdf->isEnabled());
    }

    // An empty findText means that no find is made. The names are the complete expected sequence
    // over all pages, while minPages is only a lower bound, as the exact number depends on the
    // page layout.
    void pdfShowsTheViewShownInItsOrder_data() {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("findText");
        QTest::addColumn<QString>("suggested");
        QTest::addColumn<QString>("viewName");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("minPages");
        QTest::newRow("TV over several pages") << "tv" << QString() << "db-tv-channels.pdf"
                                               << "TV channels" << numbered("TV", 1, 150) << 2;
        QTest::newRow("radio") << "radio" << QString() << "db-radio-channels.pdf"
                               << "Radio channels" << numbered("Radio", 151, 180) << 1;
        // The space in the list's name becomes an underscore in the suggested file name, but stays
        // a space in the page header.
        QTest::newRow("favourite list in its own order")
            << "fav" << QString() << "db-favourites-List_002.pdf"
            << "Favourite list List 002" << numbered("TV", 13, 2) << 1;
        // "TV 01" is part of ten names, TV 010 to TV 019; TV 001 and TV 101 do not contain it.
        QTest::newRow("what the find shows") << "tv"
                                             << "TV 01"
                                             << "db-tv-channels.pdf"
                                             << "TV channels" << numbered("TV", 10, 19) << 1;
        QTest::newRow("a find that finds nothing") << "tv"
                                                   << "no such name"
                                                   << "db-tv-channels.pdf"
                                                   << "TV channels" << QStringList() << 1;
    }
    void pdfShowsTheViewShownInItsOrder() {
        QFETCH(QString, view);
        QFETCH(QString, findText);
        QFETCH(QString, suggested);
        QFETCH(QString, viewName);
        QFETCH(QStringList, names);
        QFETCH(int, minPages);
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        showView(f, view);
        if (!findText.isEmpty()) find(f, findText);
        // The fixture answers the export question with this name, so it must be set before the
        // action is triggered.
        f.nextExportName = f.folder.filePath("out.pdf");
        f.form->Files->ExportPdf->trigger();
        QCOMPARE(f.exportQuestions.size(), std::size_t{1});
        QCOMPARE(f.exportQuestions[0].caption, QString("Export PDF"));
        QCOMPARE(f.exportQuestions[0].text, suggested);
        QVERIFY(f.messages.empty());
        const QStringList pages = pdfpages::pages(f.nextExportName);
        QVERIFY(pages.size() >= minPages);
        // Comparing the whole list catches a missing, repeated or misplaced row, also where one
        // page or block ends and the next begins.
        QCOMPARE(pdfpages::namesInOrder(pages, ChannelName), names);
        checkHeadersAndNumbers(pages, viewName);
        // An empty view still prints one page, with its header and page number, and a sentence in
        // place of the rows.
        if (names.isEmpty()) {
            QCOMPARE(pages.size(), 1);
            QVERIFY(pages[0].contains("No channels in this view."));
        }
    }

    // A title clicked twice shows the rows by name descending: the pages follow what the grid shows, and
    // each row keeps its number in the view.
    void aSortedGridPrintsInTheOrderShown() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        find(f, "TV 01");
        QHeaderView* titles = f.form->Channels->ChannelGrid->horizontalHeader();
        // The position is 10 pixels inside the Name title. sectionViewportPosition counts in
        // viewport coordinates, which is why the clicks go to the header's viewport.
        const QPoint name(titles->sectionViewportPosition(channelcol::Name) + 10, titles->height() / 2);
        // One click would prove nothing: TV 010 to TV 019 are already in ascending order, so only
        // the second click changes what is shown.
        for (int click = 0; click < 2; ++click)
            QTest::mouseClick(titles->viewport(), Qt::LeftButton, {}, name);
        f.nextExportName = f.folder.filePath("sorted.pdf");
        f.form->Files->ExportPdf->trigger();
        const QStringList pages = pdfpages::pages(f.nextExportName);
        QCOMPARE(pdfpages::namesInOrder(pages, ChannelName), numbered("TV", 19, 10));
        // TV 019 is printed first but keeps its number 19 from the TV view; neither the find nor
        // the sort renumbers it.
        QVERIFY2(pages.value(0).contains(QRegularExpression("\\b19 +TV 019\\b")), qPrintable(pages.value(0)));
    }

    // A full page holds blocks side by side, every one but the last as long as the first.
    void aPageHoldsSeveralBlocks() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        f.nextExportName = f.folder.filePath("tv.pdf");
        f.form->Files->ExportPdf->trigger();
        const QStringList pages = pdfpages::pages(f.nextExportName);
        // A second page shows that the first one is full, so its text lines can be used to count
        // the blocks.
        QVERIFY(pages.size() >= 2);
        int widest = 0;
        for (const QString& line : pages[0].split('\n')) {
            int names = 0;
            // Each match on one line of text is a block standing beside the others. it.next()
            // takes the match from the iterator; without it the loop would not end.
            for (auto it = ChannelName.globalMatch(line); it.hasNext(); it.next()) ++names;
            widest = std::max(widest, names);
        }
        QVERIFY2(widest >= 2, qPrintable(pages[0]));
    }

    // Typed as a user types it, stored as Latin-1 bytes, printed as the same characters.
    void accentedNamesPrintAsTyped() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        // Grid rows count from 1 below the titles, so row 2 is TV 002. The same channel is record
        // 1 in GetChannel and entry 1 in the expected names.
        griddriver::clickCell(f.form->Channels->ChannelGrid, channelcol::Name, 2);
        griddriver::typeOnGrid(f.form->Channels->ChannelGrid, QString::fromUtf8("Télé Évasion"));
        griddriver::pressEnter(f.form->Channels->ChannelGrid);
        TChannelRec stored{};
        f.db->GetChannel(1, &stored);
        // In Latin-1 each accented letter is one byte, E9 or C9. A name stored as UTF-8 would have
        // two bytes for each and fail here.
        QCOMPARE(QByteArray(stored.Name), QByteArray("T\xE9l\xE9 \xC9vasion"));
        f.nextExportName = f.folder.filePath("tv.pdf");
        f.form->Files->ExportPdf->trigger();
        QStringList expected = numbered("TV", 1, 150);
        expected[1] = QString::fromUtf8("Télé Évasion");
        QCOMPARE(pdfpages::namesInOrder(pdfpages::pages(f.nextExportName), ChannelName), expected);
    }

    // Ctrl+P opens the preview; its print button prints what the preview shows, here into a PDF.
    void ctrlPPrintsThroughThePreview() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        QVERIFY(showWindow(f));
        showView(f, "radio");
        const QString printed = f.folder.filePath("printed.pdf");
        int previews = 0;
        // This stands in for the preview window. The output format and file are set before paint
        // is called, because a QPrinter's output cannot be changed once painting on it has begun.
        f.answers.RunPrintPreview = [&](QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
            ++previews;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            paint(printer);
            return true;
        };
        QTest::keyClick(f.form->Channels->ChannelGrid, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(previews, 1);
        const QStringList pages = pdfpages::pages(printed);
        QCOMPARE(pdfpages::namesInOrder(pages, ChannelName), numbered("Radio", 151, 180));
        checkHeadersAndNumbers(pages, "Radio channels");
    }

    void aPdfThatCannotBeWrittenSaysSoAndWritesNothing() {
        EditorFixture f;
        QVERIFY(f.open(database()));
        // The folders do not exist, so the file cannot be created whatever the user's rights are.
        f.nextExportName = f.folder.filePath("no/such/folder/tv.pdf");
        f.form->Files->ExportPdf->trigger();
        QCOMPARE(f.messages.size(), std::size_t{1});
        QCOMPARE(f.messages[0].caption, QString("Error"));
        QVERIFY2(f.messages[0].text.contains(f.nextExportName), qPrintable(f.messages[0].text));
        QVERIFY(!QFile::exists(f.nextExportName));
    }
};

// QTEST_MAIN supplies main() and the application object. The moc file has to be included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PrintTest)
#include "PrintTest.moc"
