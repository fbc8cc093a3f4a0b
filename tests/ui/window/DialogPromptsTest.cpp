// The window's own file dialogs: they start in the folder of the open file, else in the last folder one
// of them chose from, and list databases named in either case as well as every file.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>
#include <optional>

#include "tests/ui/support/EditorFixture.h"
#include "ui/window/DialogPrompts.h"

using dbfile::DbFileBuilder;

namespace {

struct Seen {
    QString folder;
    QStringList filters;
};

// Answers the next file dialog that shows: notes where it starts and what it lists, then types `name`
// and accepts, or cancels when `name` is empty. The Open button follows what the dialog has learned of
// the typed name, which a thread of its own finds out, so the click is repeated until the dialog closes.
void answerNextFileDialog(Seen& seen, const QString& name) {
    auto* poll = new QTimer;
    // The dialog this poll answers, once it found it: the poll ends when that one is gone or hidden.
    auto answered = std::make_shared<std::optional<QPointer<QFileDialog>>>();
    const auto clickAccept = [](QFileDialog* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        QPushButton* accept = buttons->button(QDialogButtonBox::Open);
        QTest::mouseClick(accept ? accept : buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    };
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen, name, answered, clickAccept] {
        if (answered->has_value()) {
            QFileDialog* dialog = answered->value();
            if (dialog && dialog->isVisible())
                clickAccept(dialog);
            else
                poll->deleteLater();
            return;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            seen = {dialog->directory().absolutePath(), dialog->nameFilters()};
            if (name.isEmpty()) {
                dialog->reject();
                poll->deleteLater();
                return;
            }
            // The whole path at once: typed key by key, Qt's dialog may go into a folder named on
            // the way and its completer's list may open over the buttons, each when its thread is
            // ready; this test is about where the dialog starts, not about typing in Qt's dialog.
            auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
            edit->setCompleter(nullptr);
            edit->setText(name);
            *answered = QPointer<QFileDialog>(dialog);
            clickAccept(dialog);
            return;
        }
    });
    poll->start(10);
}

using Ask = std::function<QString(DialogPrompts&)>;

}  // namespace

class DialogPromptsTest : public QObject {
    Q_OBJECT

  private slots:
    void dialogsStartBesideTheOpenFile_data() {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<QString>("filter");
        const QString db = "Binary File(*.bin *.BIN)";
        QTest::newRow("Open") << Ask([](DialogPrompts& p) { return p.AskOpenFileName(); }) << db;
        QTest::newRow("Save to") << Ask([](DialogPrompts& p) { return p.AskSaveFileName(); }) << db;
        QTest::newRow("Apply Order From")
            << Ask([](DialogPrompts& p) { return p.AskReferenceFileName(); }) << db;
        QTest::newRow("Export") << Ask([](DialogPrompts& p) {
            return p.AskExportFileName("Export", "tv.csv");
        }) << QString("CSV File(*.csv)");
        QTest::newRow("Export PDF") << Ask([](DialogPrompts& p) {
            return p.AskExportFileName("Export PDF", "db-tv-channels.pdf");
        }) << QString("PDF File(*.pdf)");
    }
    void dialogsStartBesideTheOpenFile() {
        QFETCH(Ask, ask);
        QFETCH(QString, filter);
        EditorFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir("stick"));
        QVERIFY(f.open(DbFileBuilder().channels(2).transponders(1).build(), "stick/CHANNELS.BIN"));
        DialogPrompts prompts(f.form.get(), f.form->Doc);
        Seen seen;
        answerNextFileDialog(seen, QString());
        QCOMPARE(ask(prompts), QString());
        QCOMPARE(seen.folder, QDir(f.folder.filePath("stick")).absolutePath());
        QVERIFY2(seen.filters.contains(filter), qPrintable(seen.filters.join(" | ")));
        QVERIFY2(seen.filters.contains("All files (*)"), qPrintable(seen.filters.join(" | ")));
    }

    void withoutAnOpenFileTheLastFolderChosenFromIsWhereTheNextStarts() {
        EditorFixture f;
        QVERIFY(QDir(f.folder.path()).mkdir("lists"));
        const QString chosen =
            f.writeFile("lists/old.bin", DbFileBuilder().channels(1).transponders(1).build());
        DialogPrompts prompts(f.form.get(), f.form->Doc);
        Seen first, second;
        answerNextFileDialog(first, chosen);
        QCOMPARE(prompts.AskReferenceFileName(), chosen);
        answerNextFileDialog(second, QString());
        QCOMPARE(prompts.AskOpenFileName(), QString());
        QCOMPARE(second.folder, QDir(f.folder.filePath("lists")).absolutePath());
    }

    // The preview paints the pages as it opens, and closing it prints nothing.
    void printPreviewPaintsThePagesBeforeAnyPrint() {
        EditorFixture f;
        DialogPrompts prompts(f.form.get(), f.form->Doc);
        int painted = 0;
        bool shownWhilePainted = false;
        auto* poll = new QTimer;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, &painted] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(w);
                if (!preview || !preview->isVisible() || painted == 0) continue;
                preview->reject();
                poll->deleteLater();
            }
        });
        poll->start(10);
        QPrinter printer;
        const bool printed = prompts.RunPrintPreview(printer, [&](QPrinter& shown) {
            ++painted;
            shownWhilePainted = &shown == &printer;
        });
        QVERIFY(!printed);
        QVERIFY(painted >= 1);
        QVERIFY(shownWhilePainted);
    }
};

QTEST_MAIN(DialogPromptsTest)
#include "DialogPromptsTest.moc"
