#include "ui/window/Languages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "ui/document/LanguageTable.h"

namespace languages {

namespace {

// Kept for the life of the program: the application holds only pointers to them.
std::unique_ptr<QTranslator> EditorTexts;
std::unique_ptr<QTranslator> QtTexts;
QString Current = QStringLiteral("en");

void Remove(std::unique_ptr<QTranslator>& translator) {
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Debian's qt6-translations-l10n puts Qt's own files where QLibraryInfo says.
std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) return nullptr;
    QCoreApplication::installTranslator(translator.get());
    return translator;
}

}  // namespace

QString SystemLanguage() { return FirstSpokenLanguage(QLocale::system().uiLanguages()); }

QString FirstSpokenLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        const QString code = name.section('-', 0, 0).section('_', 0, 0).toLower();
        if (IsLanguageCode(code.toStdString())) return code;
    }
    return QStringLiteral("en");
}

void UseLanguage(const QString& code) {
    const bool wasRightToLeft = Current == QLatin1String("ar");
    Current = IsLanguageCode(code.toStdString()) ? code : QStringLiteral("en");
    Remove(EditorTexts);
    Remove(QtTexts);
    // English needs its file too: it holds the plural forms of the source texts ("1 channel").
    EditorTexts = Load(QStringLiteral("orbitax_") + Current, QStringLiteral(":/i18n"));
    if (Current != QLatin1String("en"))
        QtTexts =
            Load(QStringLiteral("qtbase_") + Current, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt's -reverse lays out any other language right to left; only leaving Arabic undoes the mirror.
    if (Current == QLatin1String("ar"))
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    else if (wasRightToLeft)
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString CurrentLanguage() { return Current; }

}  // namespace languages
