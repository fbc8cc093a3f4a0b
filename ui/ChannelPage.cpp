// Placeholder until the Channels page lands.
#include "VELOX9_Editor.h"

// The bodies here are empty, so a call returns at once and changes no state. Handlers that take a
// reference, for alignment, editability or editor type, leave the caller's value as it stood
// before the call.
void TEditorForm::ConnectChannelPage() {}
void TEditorForm::FillChannelGrid() {}
void TEditorForm::RadioButton1Click() {}
void TEditorForm::RadioButton2Click() {}
void TEditorForm::FavRadioBtnClick() {}
void TEditorForm::FavComboBoxChange() {}
void TEditorForm::ChannelGridGetAlignment(int, int, Qt::Alignment&) {}
void TEditorForm::ChannelGridCanEditCell(int, int, bool&) {}
void TEditorForm::ChannelGridGetEditorType(int, int, StringGrid::EditorType&) {}
void TEditorForm::ChannelGridHasComboBox(int, int, bool&) {}
void TEditorForm::ChannelGridEditingDone() {}
void TEditorForm::ChannelGridCheckBoxClick(int, int, bool) {}
void TEditorForm::ChannelGridRowMoved(int, int) {}
void TEditorForm::DeleteChannel1Click() {}
void TEditorForm::MoveChannelPopClick() {}
