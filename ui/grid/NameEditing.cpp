/*
 * Keeps characters that a stored name cannot hold out of a line edit and tells the user which ones
 * were dropped. The validator strips them from the input and signals them; the edit's set-up turns
 * that signal into a tooltip, an optional callback and a mark on the edit. The mark later tells an
 * edit left blank by a refusal from one the user emptied.
 */
#include "ui/grid/NameEditing.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>
#include <functional>

QValidator::State Latin1NameValidator::validate(QString& input, int& pos) const {
    QString kept, left;
    kept.reserve(input.size());
    int keptBeforeCursor = 0;
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input[i];
        // An emoji is two UTF-16 units, both above 0xFF, so both halves are refused and reported
        // together.
        const bool fits = c.unicode() != 0 && c.unicode() <= 0xFF;
        if (fits) {
            kept.append(c);
            // Removed characters must not shift the cursor: "a", a euro sign and "b" with the
            // cursor at 2 become "ab" with the cursor at 1.
            if (i < pos) ++keptBeforeCursor;
        } else {
            left.append(c);
        }
    }
    if (!left.isEmpty()) {
        input = kept;
        pos = keptBeforeCursor;
        emit refused(left);
    }
    // Whatever did not fit is already gone from the input.
    return Acceptable;
}

QString latin1RefusalHint(const QString& characters) {
    return QCoreApplication::translate(
               "NameEditing",
               "\"%1\" cannot be stored: names in the channel list hold Western European (Latin-1) "
               "characters only.")
        .arg(characters);
}

namespace {
// Set on a name editor once it refused a character, until it holds more than blanks again.
constexpr const char* RefusedTyping = "orbitaxRefusedTyping";
}  // namespace

bool holdsOnlyRefusedTyping(const QLineEdit* edit) {
    return edit->text().trimmed().isEmpty() && edit->property(RefusedTyping).toBool();
}

void makeLatin1NameEdit(QLineEdit* edit, const std::function<void(const QString&)>& tell) {
    // setValidator() takes no ownership; the parent ties the validator's life to the edit.
    auto* validator = new Latin1NameValidator(edit);
    edit->setValidator(validator);
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
        if (!text.trimmed().isEmpty()) edit->setProperty(RefusedTyping, false);
    });
    QObject::connect(validator, &Latin1NameValidator::refused, edit, [edit, tell](const QString& chars) {
        edit->setProperty(RefusedTyping, true);
        const QString hint = latin1RefusalHint(chars);
        QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())), hint, edit);
        if (tell) tell(hint);
    });
}
