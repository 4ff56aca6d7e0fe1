/*
 * Builds the version text and defines constructor and destructor where TResourceFile is complete,
 * as unique_ptr needs.
 */
#include "basis/programmdaten.h"

#include "programmversion.h"
#include "streams/resourcefile.h"

std::string gibVersionsangabe() { return std::string(kProgrammversion) + "," + std::string(kVersionsdatum); }

ty_Programmdaten::ty_Programmdaten() = default;
ty_Programmdaten::~ty_Programmdaten() = default;
