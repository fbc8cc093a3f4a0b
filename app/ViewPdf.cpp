/*
 * Prints one view of a channel database to a PDF without a window. writeViewPdf loads the file,
 * has selectView choose the view, builds the print job from its rows and writes it; the first step
 * that fails ends it through fail, with a line on standard error.
 */
#include "app/ViewPdf.h"

#include <cstdio>
#include <memory>

#include "app/EditorOptions.h"
#include "model/ChannelDb.h"
#include "model/ReceiverRules.h"
#include "ui/document/FilePath.h"
#include "ui/grid/Latin1.h"
#include "ui/window/ChannelPrint.h"

namespace {

// Returns the exit status 1, so a caller can report and leave in one statement.
int fail(const QString& text) {
    std::fprintf(stderr, "orbitax-editor: %s\n", text.toLocal8Bit().constData());
    return 1;
}

// The view the options name, selected in the database; empty when it has none such to print.
QString selectView(TChannelDb& db, const EditorOptions& options, const QString& file, ChannelView& view) {
    switch (options.view) {
        // A list mode without a TV view of its own falls back to ViewTv.
        case EditorOptions::View::Tv: view.kind = TvViewOfMode(db.ListMode()).value_or(ViewTv); break;
        case EditorOptions::View::Radio:
            view.kind = RadioViewOfMode(db.ListMode()).value_or(ViewRadio);
            break;
        case EditorOptions::View::Favourite: {
            const unsigned lists = db.FavListCount();
            // With 4 lists, 0 to 3 pass and 4 is refused. This must precede the narrowing to
            // uint8_t, which could turn a number too large into a valid one.
            if (options.favList < 0 || unsigned(options.favList) >= lists)
                return QString("%1 has no favourite list %2: it has %3, numbered from 0")
                    .arg(file)
                    .arg(options.favList)
                    .arg(lists == 1 ? QString("1 list") : QString("%1 lists").arg(lists));
            const auto list = static_cast<uint8_t>(options.favList);
            if (db.FavCount(list) == 0)
                return QString("favourite list %1 (\"%2\") of %3 is empty: there is nothing to print")
                    .arg(options.favList)
                    .arg(nameToText(db.FavListName(list)), file);
            view.kind = ViewFavourite;
            view.favList = options.favList;
            break;
        }
    }
    // Reached only when nothing was refused, so a refusal leaves the database's selection alone.
    db.SelectView(view.kind, view.kind == ViewFavourite ? static_cast<uint8_t>(view.favList) : 0);
    return {};
}

}  // namespace

int writeViewPdf(const EditorOptions& options) {
    const QString path = filepath::fromBytes(options.file);
    const QString file = filepath::readable(path);
    auto db = std::make_unique<TChannelDb>();  // large: not on the stack
    // Opened by the name's bytes as given; the decoded path serves the messages and the job's file
    // name.
    if (db->LoadFromFile(options.file.constData()) != 0)
        return fail(QString("cannot read %1: %2").arg(file, QString::fromStdString(db->LastError())));
    ChannelView view;
    const QString refused = selectView(*db, options, file, view);
    // Checked before the PDF is touched, so the message's "nothing written" holds.
    if (!refused.isEmpty()) return fail(refused + "; nothing written");
    const ChannelPrintJob job =
        channelPrintJob(*db, view, allViewRows(*db), filepath::readable(filepath::fileName(path)));
    // An empty text means success, as with selectView.
    const QString error = writeChannelPdf(options.pdf, job);
    if (!error.isEmpty()) return fail(QString("cannot write %1: %2").arg(options.pdf, error));
    return 0;
}
