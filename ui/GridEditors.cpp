/*
 * Converts text into a number within the spin box's range, or into the combo box's selected entry
 * or placeholder.
 */
#include "GridEditors.h"

#include <QRegularExpression>
#include <algorithm>
#include <limits>

int GridSpinBox::valueOf(const QString& text) const {
    const QString digits = text.trimmed();
    bool ok = false;
    qlonglong value = digits.toLongLong(&ok);
    if (!ok) {
        // Too many digits for 64 bits is still an integer, beyond one end of any range.
        static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
        if (!integer.match(digits).hasMatch()) return minimum();
        value = digits.startsWith(u'-') ? std::numeric_limits<qlonglong>::min()
                                        : std::numeric_limits<qlonglong>::max();
    }
    // Clamping in 64 bits comes before the cast, so 5000000000 ends at maximum() instead of
    // wrapping.
    return static_cast<int>(std::clamp<qlonglong>(value, minimum(), maximum()));
}

void GridComboBox::setText(const QString& text) {
    const int item = findText(text);
    if (item < 0) setPlaceholderText(text);
    // An index of -1 deselects, which lets the placeholder show.
    setCurrentIndex(item);
}
