// What the channel page shows after favourite lists were deleted or moved (the deletions themselves are
// the favourites and satellite pages').
#include <QComboBox>
#include <QSignalBlocker>

#include "ui/window/VELOX9_Editor.h"

// The lists came, went or moved: the favourite box selects the step's list, and the channel page shows
// that list's view or boxes.
void TEditorForm::ShowFavListsReshaped(int favList) {
    {
        const QSignalBlocker quiet(FavComboBox);
        FavComboBox->setCurrentIndex(favList >= 0 && favList < FavComboBox->count() ? favList : -1);
    }
    FavComboBox->setEnabled(FavComboBox->count() > 0);
    if (ViewKind == ViewFavourite) {
        FillChannelGrid();
    } else {
        ChannelModel->setFavList(SelectedFavList());
        ChannelModel->favouritesChanged();
    }
}
