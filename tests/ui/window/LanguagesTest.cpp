// The window in each of its languages, on the demo database: every page and dialog shows its texts whole
// (no label, button, tab, title or placeholder narrower than its text), the menus, tabs and column titles
// are the language's own, Qt's buttons speak it too, and Arabic lays the window out right to left.
#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "demo/DemoDatabase.h"
#include "tests/ui/support/EditorFixture.h"
#include "ui/channels/ChannelColumns.h"
#include "ui/channels/ChannelFindBar.h"
#include "ui/channels/ChannelsPage.h"
#include "ui/channels/VELOX9_MoveTo.h"
#include "ui/document/LanguageTable.h"
#include "ui/document/Preferences.h"
#include "ui/favourites/FavListColumns.h"
#include "ui/satellites/TransponderColumns.h"
#include "ui/window/ApplyOrderDialog.h"
#include "ui/window/EditMenu.h"
#include "ui/window/FileMenu.h"
#include "ui/window/HelpMenu.h"
#include "ui/window/Languages.h"
#include "ui/window/SaveChecks.h"
#include "ui/window/SettingsDialog.h"

namespace {

std::vector<uint8_t> demoImage() {
    TChannelDb db;
    BuildDemoDatabase(db, std::string());  // the built-in satellites: the same on every machine
    std::vector<uint8_t> out;
    db.SaveToBytes(out);
    return out;
}

// A tuning file with one entry to add and one the demo's first satellite may already list.
const char* const TuningFile = "S 12100000 H 27500000\nS2 11000000 V 30000000 3/4 AUTO 8PSK\n";

QString withoutMnemonic(QString text) { return text.replace("&&", "\x01").remove('&').replace('\x01', '&'); }

QString where(const QWidget* w, const QString& text) {
    return QString("%1 %2 \"%3\"").arg(w->metaObject()->className(), w->objectName(), text);
}

// Each text a shown widget of `top` cuts, as "class name "text" needs N, has M".
QStringList clippedTexts(QWidget* top) {
    QStringList clipped;
    const auto report = [&](const QWidget* w, const QString& text, int needs, int has) {
        if (needs > has) clipped << QString("%1 needs %2, has %3").arg(where(w, text)).arg(needs).arg(has);
    };
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != top) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty()) {
            if (label->wordWrap())
                report(label, label->text(), label->heightForWidth(label->width()), label->height());
            else
                report(label, label->text(), label->sizeHint().width(), label->width());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty()) {
            report(button, button->text(), button->sizeHint().width(), button->width());
        } else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty()) {
            report(box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (auto* edit = qobject_cast<QLineEdit*>(w); edit && edit->text().isEmpty()) {
            // The placeholder, with the frame and the text margins Qt leaves inside the field.
            report(edit, edit->placeholderText(),
                   edit->fontMetrics().horizontalAdvance(edit->placeholderText()) + 8, edit->width());
        } else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->objectName() == "LanguageBox") {
            report(combo, combo->currentText(), combo->sizeHint().width(), combo->width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i)) continue;
                const QString text = withoutMnemonic(bar->tabText(i));
                report(bar, text, bar->fontMetrics().horizontalAdvance(text), bar->tabRect(i).width() - 8);
            }
        } else if (auto* header = qobject_cast<QHeaderView*>(w);
                   header && header->orientation() == Qt::Horizontal) {
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int i = 0; i < header->count(); ++i) {
                if (header->isSectionHidden(i) || header->sectionSize(i) == 0) continue;
                const QString text = header->model()->headerData(i, Qt::Horizontal).toString();
                report(header, text, header->fontMetrics().horizontalAdvance(text) + margins,
                       header->sectionSize(i));
            }
        }
    }
    return clipped;
}

QStringList headerTitles(const QTableView* grid) {
    QStringList titles;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        if (!grid->isColumnHidden(c)) titles << grid->model()->headerData(c, Qt::Horizontal).toString();
    return titles;
}

QStringList menuTitles(QMainWindow& w) {
    QStringList titles;
    for (QAction* a : w.menuBar()->actions()) titles << a->text();
    return titles;
}

QStringList tabTexts(const QTabWidget* tabs) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    return texts;
}

// The letter a text's mnemonic marks, lower case, or a null QChar; "&&" is an ampersand, not a mark.
QChar mnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The texts that share a mnemonic, as "s: &Save, &Save to"; the one pair English gives one letter may
// share one in any language.
QString clashes(const QStringList& texts, const QStringList& mayShare) {
    std::map<QChar, QStringList> byLetter;
    for (const QString& text : texts)
        if (const QChar letter = mnemonicOf(text); !letter.isNull()) byLetter[letter] << text;
    QStringList found;
    for (const auto& [letter, owners] : byLetter)
        if (owners.size() > 1 && owners != mayShare) found << QString(letter) + ": " + owners.join(", ");
    return found.join("; ");
}

// What the language's catalogue says for a text, read apart from what the window installed.
struct Catalogue {
    explicit Catalogue(const QString& code) : english(code == "en") {
        if (!english) loaded = texts.load("orbitax_" + code, ":/i18n");
    }
    QString operator()(const char* context, const char* source) const {
        if (english) return QString::fromUtf8(source);
        const QString t = texts.translate(context, source);
        return t.isEmpty() ? QString("(no %1 translation of \"%2\")").arg(context, source) : t;
    }
    bool english;
    bool loaded = false;
    QTranslator texts;
};

// A text the window's catalogue gave: in brackets, as the pseudo-translation writes every text.
bool bracketed(const QString& text) {
    const QString t = withoutMnemonic(text).trimmed();
    return t.startsWith('[') && t.endsWith(']');
}

// Numbers, paths and names are the file's or the system's, not the window's texts.
bool isData(const QString& text) {
    static const QRegularExpression numbers("^[\\d\\s.,:/-]*$");
    return numbers.match(text).hasMatch() || text.contains('/');
}

// Each text a shown widget of `top` shows that is not in brackets: a text no catalogue gave.
QStringList unbracketedTexts(QWidget* top) {
    QStringList found;
    const auto check = [&](const QObject* o, const QString& text) {
        if (!text.isEmpty() && !isData(text) && !bracketed(text))
            found << QString("%1 %2 \"%3\"").arg(o->metaObject()->className(), o->objectName(), text);
    };
    // The main window's caption is the product's name and the file's; every dialog's is a text.
    if (!qobject_cast<QMainWindow*>(top)) check(top, top->windowTitle());
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->window() != top) continue;
        check(w, w->toolTip());
        if (auto* label = qobject_cast<QLabel*>(w)) check(label, label->text());
        if (auto* box = qobject_cast<QGroupBox*>(w)) check(box, box->title());
        if (auto* edit = qobject_cast<QLineEdit*>(w)) check(edit, edit->placeholderText());
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            auto* buttons = qobject_cast<QDialogButtonBox*>(button->parentWidget());
            if (!buttons || buttons->standardButton(button) == QDialogButtonBox::NoButton)
                check(button, button->text());
        }
        if (auto* bar = qobject_cast<QTabBar*>(w))
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) check(bar, bar->tabText(i).section(" (", 0, 0));
        if (auto* header = qobject_cast<QHeaderView*>(w); header && header->orientation() == Qt::Horizontal)
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i))
                    check(header, header->model()->headerData(i, Qt::Horizontal).toString());
    }
    // The menus and the grids' context menus, whether shown or not; Open Recent lists paths.
    for (QMenu* menu : top->findChildren<QMenu*>()) {
        check(menu, menu->title());
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            check(a, a->text());
            check(a, a->toolTip() == withoutMnemonic(a->text()) ? QString() : a->toolTip());
        }
    }
    return found;
}

// Every page of the window over the demo database, the find bar, and every dialog it shows: each one,
// while shown, is handed to look.
void visitEveryWindow(EditorFixture& f, const std::function<void(QWidget*)>& look) {
    TEditorForm& w = f.w();
    for (int page : {0, 1, 3}) {
        w.ShowPage(page);
        QCoreApplication::processEvents();
        look(&w);
    }
    w.ShowPage(0);
    w.Channels->FindAction->trigger();
    QCoreApplication::processEvents();
    QVERIFY(w.Channels->FindBar->isVisible());
    look(&w);

    w.MoveToForm->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.MoveToForm));
    look(w.MoveToForm);
    w.MoveToForm->hide();

    SettingsDialog settings(Preferences{}, &w);
    settings.show();
    QVERIFY(QTest::qWaitForWindowExposed(&settings));
    look(&settings);

    const std::unique_ptr<QDialog> checks(
        MakeSaveChecksDialog(&w, {"1234", "5678"}));  // the model's findings are its own English data
    checks->show();
    QVERIFY(QTest::qWaitForWindowExposed(checks.get()));
    look(checks.get());

    // The import preview, shown as the import asks for it.
    const QString tuning = f.folder.filePath("Test-19.2E");
    QFile file(tuning);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TuningFile);
    file.close();
    f.answers.AskScanTableFileName = [&](const QString&) { return tuning; };
    int previews = 0;
    f.answers.RunScanImportDialog = [&](ScanImportDialog& dialog) {
        ++previews;
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) look(&dialog);
        return int{QDialog::Rejected};
    };
    w.ShowPage(1);
    w.Satellites->ImportTransponders->trigger();
    QCOMPARE(previews, 1);

    // The apply-order preview, against the demo itself.
    f.answers.AskReferenceFileName = [&] { return f.writeFile("reference.bin", demoImage()); };
    int orderPreviews = 0;
    f.answers.RunApplyOrderDialog = [&](ApplyOrderDialog& dialog) {
        ++orderPreviews;
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) look(&dialog);
        return int{QDialog::Rejected};
    };
    w.Files->ApplyOrderFrom->trigger();
    QCOMPARE(orderPreviews, 1);
    w.ShowPage(0);
}

}  // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { languages::UseLanguage("en"); }

    void everyWindowInTheLanguage_data() {
        QTest::addColumn<QString>("code");
        for (const LanguageEntry& l : LanguageTable) QTest::newRow(l.code) << QString(l.code);
    }

    void everyWindowInTheLanguage() {
        QFETCH(QString, code);
        languages::UseLanguage(code);
        QCOMPARE(languages::CurrentLanguage(), code);
        const Catalogue expected(code);
        QVERIFY(expected.english || expected.loaded);

        EditorFixture f;
        QVERIFY(f.show());
        QVERIFY(f.open(demoImage(), "demo.bin"));
        TEditorForm& w = f.w();
        QCOMPARE(w.windowTitle(), QString(EditorCaption) + " - demo.bin[*]");  // product and file: no words

        // The menus, tabs and column titles are the catalogue's; another language's never the English.
        const QStringList menus{expected("FileMenu", "&Files"), expected("EditMenu", "&Edit"),
                                expected("HelpMenu", "&Help")};
        QCOMPARE(menuTitles(w), menus);
        if (code != "en") QVERIFY(!menuTitles(w).contains("&Files"));
        QCOMPARE(tabTexts(w.AdvOfficePager1),
                 (QStringList{expected("TEditorForm", "&Channels"),
                              expected("TEditorForm", "&Satellite Transponders"),
                              expected("TEditorForm", "DiSEqC 1.1"), expected("TEditorForm", "Fa&vorites")}));
        QStringList channelTitles, transponderTitles, listTitles;
        for (const ChannelColumn& c : channelcolumns::Table)
            channelTitles << expected("ChannelColumns", c.title);
        for (const TransponderColumn& c : TransponderColumns)
            transponderTitles << expected("TransponderColumns", c.title);
        for (const FavListColumn& c : FavListColumns) listTitles << expected("FavListColumns", c.title);
        QCOMPARE(headerTitles(w.Channels->ChannelGrid), channelTitles);
        QCOMPARE(headerTitles(w.Satellites->TransponderGrid), transponderTitles);
        QCOMPARE(headerTitles(w.Favourites->FavListGrid), listTitles);

        // Each Alt key goes where its letter says: in the window's bar, tabs, buttons and labels, and in
        // each menu.
        const QStringList saves{expected("FileMenu", "&Save"), expected("FileMenu", "&Save to")};
        for (int page : {0, 1, 3}) {
            w.ShowPage(page);
            QStringList texts = menuTitles(w);
            for (int i = 0; i < w.AdvOfficePager1->count(); ++i)
                if (w.AdvOfficePager1->isTabVisible(i)) texts << w.AdvOfficePager1->tabText(i);
            for (const QAbstractButton* button : w.findChildren<QAbstractButton*>())
                if (button->isVisible() && button->window() == &w) texts << button->text();
            for (const QLabel* label : w.findChildren<QLabel*>())
                if (label->buddy() && label->isVisible()) texts << label->text();
            QVERIFY2(clashes(texts, saves).isEmpty(), qPrintable(clashes(texts, saves)));
        }
        for (const QMenu* menu : w.findChildren<QMenu*>()) {
            QStringList texts;
            for (const QAction* a : menu->actions()) texts << a->text();
            QVERIFY2(clashes(texts, saves).isEmpty(),
                     qPrintable(menu->title() + ": " + clashes(texts, saves)));
        }

        QStringList clipped;
        QString settingsCancel, checksTitle, orderTitle;
        int shot = 0;
        visitEveryWindow(f, [&](QWidget* shown) {
            // LANGUAGE_SHOTS=FOLDER keeps a picture of each window, to look at.
            if (const QString folder = qEnvironmentVariable("LANGUAGE_SHOTS"); !folder.isEmpty())
                shown->grab().save(QString("%1/%2-%3-%4.png")
                                       .arg(folder, code)
                                       .arg(++shot)
                                       .arg(shown->metaObject()->className()));
            clipped << clippedTexts(shown);
            if (auto* settings = qobject_cast<SettingsDialog*>(shown))
                settingsCancel =
                    settings->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text();
            if (qobject_cast<ApplyOrderDialog*>(shown)) orderTitle = shown->windowTitle();
            if (shown->findChild<QObject*>("FindingsList")) checksTitle = shown->windowTitle();
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(checksTitle, expected("SaveChecks", "Check before saving"));
        QCOMPARE(orderTitle, expected("ApplyOrderDialog", "Apply Order"));
        // Qt's own buttons come from Qt's translations of the same language.
        if (code == "en")
            QCOMPARE(withoutMnemonic(settingsCancel), QString("Cancel"));
        else
            QVERIFY2(withoutMnemonic(settingsCancel) != "Cancel", qPrintable(settingsCancel));

        // The About box's words are the language's; its version numbers stay as they are.
        QString aboutCaption, aboutText;
        f.answers.ShowAbout = [&](const QString& caption, const QString& text) {
            aboutCaption = caption;
            aboutText = text;
        };
        w.Help->About->trigger();
        QCOMPARE(aboutCaption, expected("HelpMenu", "About ORBITA-X Editor"));
        QVERIFY(aboutText.startsWith(expected("HelpMenu",
                                              "ORBITA-X Editor, version %1\n\nEditor for the channel "
                                              "database of VELOX9 satellite receivers.\n\nRunning on Qt "
                                              "%2 (built with Qt %3).")
                                         .section("%1", 0, 0)));
        QVERIFY(aboutText.contains(ORBITAX_VERSION));

        QVERIFY2(clipped.isEmpty(), qPrintable("\n" + clipped.join('\n')));

        // Arabic mirrors the window, its grids included: the fixed column stands at the right.
        const bool rtl = code == "ar";
        QCOMPARE(w.layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        w.ShowPage(0);
        QCoreApplication::processEvents();
        StringGrid* grid = w.Channels->ChannelGrid;
        const int fixedX = grid->FixedColumn()->mapTo(&w, QPoint(0, 0)).x();
        const int bodyX = grid->viewport()->mapTo(&w, QPoint(grid->viewport()->width() / 2, 0)).x();
        QCOMPARE(fixedX > bodyX, rtl);
        const int panelX = w.Channels->AdvNavBarPanel1->mapTo(&w, QPoint(0, 0)).x();
        QCOMPARE(panelX > grid->mapTo(&w, QPoint(0, 0)).x(), rtl);
    }

    // The system's languages in the user's order: the first the editor speaks, else English.
    void systemLanguageIsTheFirstSpoken_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("code");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("underscore form") << QStringList{"ru_RU"} << "ru";
        QTest::newRow("first unspoken, second spoken") << QStringList{"pt-BR", "pt", "nl-BE"} << "nl";
        QTest::newRow("English before another") << QStringList{"en-GB", "fr-FR"} << "en";
        QTest::newRow("Arabic of a country") << QStringList{"ar-MA"} << "ar";
        QTest::newRow("upper case") << QStringList{"TR"} << "tr";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("none spoken") << QStringList{"zh-Hans-CN", "ja"} << "en";
        QTest::newRow("nothing") << QStringList{} << "en";
    }
    void systemLanguageIsTheFirstSpoken() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, code);
        QCOMPARE(languages::FirstSpokenLanguage(uiLanguages), code);
    }

    // The Settings dialog's Language row: "System default" and each language in its own name, chosen with
    // the keyboard, taken by OK and kept in the store; a stored code the editor does not speak is the
    // system's.
    void settingsKeepTheLanguageChosen_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none to German") << QString() << 2 << "de"
                                        << "Deutsch";
        QTest::newRow("none to Arabic") << QString() << 10 << "ar" << QString::fromUtf8("العربية");
        QTest::newRow("Russian back to the system") << "ru" << -8 << QString() << "System default";
        QTest::newRow("an unknown code is the system") << "xx" << 0 << QString() << "System default";
        QTest::newRow("Turkish kept") << "tr" << 0 << "tr" << QString::fromUtf8("Türkçe");
    }
    void settingsKeepTheLanguageChosen() {
        QFETCH(QString, stored);
        QFETCH(int, downs);
        QFETCH(QString, chosen);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QSettings store(folder.filePath("editor.conf"), QSettings::IniFormat);
        if (!stored.isEmpty()) store.setValue("Language", stored);
        SettingsDialog dialog(preferences::Load(store));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.LanguageBox->count(), int(LanguageTable.size()) + 1);
        dialog.LanguageBox->setFocus();
        for (int i = 0; i < std::abs(downs); ++i)
            QTest::keyClick(dialog.LanguageBox, downs > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(dialog.LanguageBox->currentText(), shown);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        QCOMPARE(dialog.result(), int{QDialog::Accepted});
        preferences::Save(store, dialog.Chosen());
        QCOMPARE(store.contains("Language"), !chosen.isEmpty());
        QCOMPARE(preferences::Load(store).language, chosen);
    }

    // In the pseudo-language every text of the window's catalogue is in brackets and 40 % longer: a text
    // without them was never marked, and every text still fits its place.
    void everyTextMarkedAndRoomForLongerOnes() {
        QTranslator pseudo;
        QVERIFY(pseudo.load(PSEUDO_TRANSLATION_QM));
        QCoreApplication::installTranslator(&pseudo);
        EditorFixture f;
        QVERIFY(f.show());
        QVERIFY(f.open(demoImage(), "demo.bin"));
        QStringList unmarked, clipped;
        visitEveryWindow(f, [&](QWidget* shown) {
            unmarked << unbracketedTexts(shown);
            clipped << clippedTexts(shown);
        });
        QCoreApplication::removeTranslator(&pseudo);
        unmarked.removeDuplicates();
        clipped.removeDuplicates();
        QVERIFY2(unmarked.isEmpty(), qPrintable("\n" + unmarked.join('\n')));
        QVERIFY2(clipped.isEmpty(), qPrintable("\n" + clipped.join('\n')));
    }
};

QTEST_MAIN(LanguagesTest)
#include "LanguagesTest.moc"
