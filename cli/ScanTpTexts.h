// The texts that the satellite transponders page shows for the packed fields of a scan transponder.
// A code the page does not list gives an empty text, as the page leaves such a cell empty.
#pragma once

#include <string>

#include "Records.h"

namespace orbitax {

std::string polarisationText(const TScanTpRec& entry);
std::string standardText(const TScanTpRec& entry);
std::string modulationText(const TScanTpRec& entry);
std::string fecText(const TScanTpRec& entry);
std::string pilotText(const TScanTpRec& entry);

}  // namespace orbitax
