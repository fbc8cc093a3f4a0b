// Every window suite runs in English, whatever the machine's language, with the English plural forms
// ("1 channel", "3 channels") installed as the editor installs them.
#include <QCoreApplication>

#include "ui/window/Languages.h"

namespace {
void useEnglish() { languages::UseLanguage(QStringLiteral("en")); }
}  // namespace

Q_COREAPP_STARTUP_FUNCTION(useEnglish)
