#include "ui/window/Languages.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "ui/document/LanguageTable.h"

namespace languages {

namespace {

// Children of the application, which holds only pointers to them: they go with it, not after it.
QPointer<QTranslator> EditorTexts;
QPointer<QTranslator> QtTexts;
QString Current = QStringLiteral("en");

void Remove(QPointer<QTranslator>& translator) {
    if (!translator) return;
    QCoreApplication::removeTranslator(translator);
    delete translator.data();
}

// Debian's qt6-translations-l10n puts Qt's own files where QLibraryInfo says.
QTranslator* Load(const QString& name, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, folder)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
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
