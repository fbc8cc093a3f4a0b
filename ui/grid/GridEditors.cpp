/*
 * Turns the text left in an in-place editor into what the grid can use. One parser decides what
 * counts as an integer, and the spin box's result, its note to the user and its validation all go
 * through it, so they agree on each text. The combo box half keeps a text that is not among its
 * items.
 */
#include "ui/grid/GridEditors.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace {

// The integer a text holds, saturated to 64 bits; false when the text is no integer.
bool integerOf(const QString& text, qlonglong& value) {
    const QString digits = text.trimmed();
    bool ok = false;
    value = digits.toLongLong(&ok);
    if (ok) return true;
    // Too many digits for 64 bits is still an integer, beyond one end of any range.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    // An overflow and a non-number both fail the conversion; the pattern parts them. Twenty nines
    // match and saturate, while "12a" and an empty text do not.
    if (!integer.match(digits).hasMatch()) return false;
    value = digits.startsWith(u'-') ? std::numeric_limits<qlonglong>::min()
                                    : std::numeric_limits<qlonglong>::max();
    return true;
}

}  // namespace

int GridSpinBox::valueOf(const QString& text) const {
    qlonglong value = 0;
    if (!integerOf(text, value)) return minimum();
    // Clamped in 64 bits before narrowing: with a range of 1 to 100, "5000000000" gives 100 rather
    // than a wrapped int.
    return static_cast<int>(std::clamp<qlonglong>(value, minimum(), maximum()));
}

QString GridSpinBox::clampNote(const QString& text) const {
    qlonglong value = 0;
    const QString range = tr("%1 to %2").arg(minimum()).arg(maximum());
    if (!integerOf(text, value))
        return tr("\"%1\" is not a whole number; it takes %2, so %3 was entered.")
            .arg(text.trimmed(), range, QString::number(minimum()));
    if (value < minimum())
        return tr("%1 is below %2; it takes %3, so %2 was entered.")
            .arg(text.trimmed(), QString::number(minimum()), range);
    if (value > maximum())
        return tr("%1 is above %2; it takes %3, so %2 was entered.")
            .arg(text.trimmed(), QString::number(maximum()), range);
    return {};
}

QValidator::State GridSpinBox::validate(QString& input, int&) const {
    qlonglong value = 0;
    // Intermediate, not Invalid, because a spin box refuses keystrokes that make its text Invalid.
    return integerOf(input, value) && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                               : QValidator::Intermediate;
}

void GridComboBox::setText(const QString& text) {
    const int item = findText(text);
    // With no current item, text() returns the placeholder, so the unmatched text survives there.
    if (item < 0) setPlaceholderText(text);
    setCurrentIndex(item);
}
