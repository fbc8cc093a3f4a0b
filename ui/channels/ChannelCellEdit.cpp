/*
 * Turns grid cells into undoable edits, driven by the column table. CanEdit decides whether a cell
 * opens, SetUpEditor prepares the grid's editor, and StepFor turns the finished text into a
 * command. StepFor changes nothing itself: it copies the record, alters the copy and hands both to
 * the command as before and after. Tuning columns edit the transponder's record, the others the
 * channel's own.
 */
#include "ui/channels/ChannelCellEdit.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstring>

#include "ui/channels/ChannelColumns.h"
#include "ui/document/Document.h"
#include "ui/grid/Latin1.h"
#include "ui/grid/RuleTexts.h"

namespace {

bool isTuning(const ChannelColumn& c) {
    return c.field == ChannelField::Frequency || c.field == ChannelField::SymbolRate ||
           c.field == ChannelField::Polarisation;
}

// The table lookup answers an unknown column with its first row, so CanEdit and StepFor test the
// number before they rely on the row.
bool inTable(int col) { return col >= 0 && col < channelcol::Count; }

}  // namespace

ChannelCellEdit::ChannelCellEdit(const TChannelDb& db, Document& doc) : Db(db), Doc(doc) {}

bool ChannelCellEdit::CanEdit(int col, int channel) const {
    if (!inTable(col) || channel < 0) return false;
    const ChannelColumn& column = channelcolumns::column(col);
    if (column.editor == ChannelEditor::None) return false;
    // A channel that names no transponder has no tuning data to edit.
    return !isTuning(column) || Db.ChannelTransponder(static_cast<uint16_t>(channel)) < Db.TransponderCount();
}

void ChannelCellEdit::SetUpEditor(int col, StringGrid& grid, StringGrid::EditorType& editor) const {
    // Cleared first so that the length limit of a name does not carry over to the next column's
    // editor.
    grid.MaxEditLength = 0;
    const ChannelColumn& column = channelcolumns::column(col);
    if (column.editor == ChannelEditor::Text) {
        grid.MaxEditLength = static_cast<int>(column.limits.max);
        editor = StringGrid::edNormal;
    } else if (column.editor == ChannelEditor::Spin) {
        grid.MinValue = static_cast<int>(column.limits.min);
        grid.MaxValue = static_cast<int>(column.limits.max);
        // Five digits hold the largest word value, 65535; a static_assert on the table keeps each
        // spin limit within 99999.
        grid.SpinMaxLength = 5;
        editor = StringGrid::edSpinEdit;
    } else if (column.editor == ChannelEditor::Choice) {
        grid.ClearComboString();
        // The entries must stay the texts of PolarisationText, since StepFor compares the chosen
        // text with PolarisationText(0).
        grid.AddComboString(ruleText(PolarisationText(0)));
        grid.AddComboString(ruleText(PolarisationText(1)));
        editor = StringGrid::edComboList;
    }
}

// The command comes back as a plain pointer that the caller must take over. Null with `refusal`
// untouched means there is nothing to do; null with `refusal` set means the text was no number.
QUndoCommand* ChannelCellEdit::StepFor(int col, int channel, const QString& text, ChannelView view,
                                       QString& refusal) const {
    if (channel < 0 || !inTable(col)) return nullptr;
    const ChannelColumn& column = channelcolumns::column(col);
    TChannelRec rec{};
    Db.GetChannel(channel, &rec);
    const unsigned tp = tpIndex(rec);

    // Typed text goes into messages in one substitution, so a "%1" in it is never taken as a placeholder.
    int value = 0;
    if (column.editor == ChannelEditor::Spin) {
        const int min = static_cast<int>(column.limits.min), max = static_cast<int>(column.limits.max);
        bool ok = false;
        value = text.trimmed().toInt(&ok, 10);
        if (!ok) {
            refusal = QCoreApplication::translate(
                          "ChannelCellEdit",
                          "\"%1\" is not a number. %2 takes a whole number from %3 to %4; the channel is "
                          "unchanged.")
                          .arg(text, QCoreApplication::translate("ChannelColumns", column.title),
                               QString::number(min), QString::number(max));
            return nullptr;
        }
        // A number out of range is moved to the nearest limit, not refused: in a 0 to 65535 column
        // 70000 becomes 65535 and -5 becomes 0. One too large for an int has already failed toInt
        // and been refused.
        value = std::clamp(value, min, max);
    }

    const auto c = static_cast<uint16_t>(channel);
    if (isTuning(column)) {
        if (tp >= Db.TransponderCount()) return nullptr;
        TTransponderRec before{};
        Db.GetTransponder(static_cast<int>(tp), &before);
        TTransponderRec after = before;
        // The column works in MHz and the record in kHz, so 11766 is stored as 11766000. For
        // polarisation, any text other than PolarisationText(0) sets vertical.
        if (column.field == ChannelField::Frequency)
            after.FrequencyKhz = static_cast<uint32_t>(value) * 1000u;
        else if (column.field == ChannelField::SymbolRate)
            after.SymbolRate = static_cast<uint16_t>(value);
        else
            setVertical(after, ruleBytes(text) != PolarisationText(0));
        // Equal bytes mean the value was left as it was, so no empty step reaches the undo list.
        if (std::memcmp(&before, &after, sizeof before) == 0) return nullptr;
        return new EditTransponderCommand(Doc, view, col,
                                          QCoreApplication::translate("Steps", column.stepName), c,
                                          static_cast<uint16_t>(tp), before, after);
    }
    TChannelRec after = rec;
    if (column.field == ChannelField::Name) {
        const QByteArray name = textToName(text, static_cast<int>(column.limits.max));
        // The whole field is zeroed before the copy, or a shorter name would keep the tail of the
        // old one: "News" over "Movies" would read "Newses".
        std::memset(after.Name, 0, sizeof after.Name);
        std::memcpy(after.Name, name.constData(), static_cast<std::size_t>(name.size()));
    } else if (column.field == ChannelField::Word) {
        channelcolumns::setWord(after, col, static_cast<uint16_t>(value));
    } else {
        return nullptr;
    }
    if (std::memcmp(&rec, &after, sizeof rec) == 0) return nullptr;
    // The document's current-channel copy stays true when the receiver's current channel is the one edited.
    const bool current = Doc.CurrentChannel() == channel;
    return new EditChannelCommand(Doc, view, col, QCoreApplication::translate("Steps", column.stepName), c,
                                  rec, after, current);
}
