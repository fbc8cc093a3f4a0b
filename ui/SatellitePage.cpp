// Placeholder until the Satellite Transponders page lands.
#include "VELOX9_Editor.h"

void TEditorForm::ConnectSatellitePage() {}
void TEditorForm::FillSatelliteCombos() {}
void TEditorForm::FillTransponderGrid(unsigned) {}
void TEditorForm::ShowTransponderRow(int, const TScanTpRec&) {}
void TEditorForm::ClampScanTp(TScanTpRec&) {}
void TEditorForm::SatComboBox2Select(int) {}
void TEditorForm::TransponderGridGetAlignment(int, int, Qt::Alignment&) {}
void TEditorForm::TransponderGridCanEditCell(int, int, bool&) {}
void TEditorForm::TransponderGridHasComboBox(int, int, bool&) {}
void TEditorForm::TransponderGridGetEditorType(int, int, StringGrid::EditorType&) {}
void TEditorForm::TransponderGridEditingDone() {}
void TEditorForm::DeleteSatelliteTransponders1Click() {}
void TEditorForm::AddSatTransponderClick() {}
void TEditorForm::AddSatBtnClick() {}
void TEditorForm::RenSatBtnClick() {}
void TEditorForm::DegreeBtnClick() {}
