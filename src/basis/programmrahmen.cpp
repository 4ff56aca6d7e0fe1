/*
 * Finds the running application by dynamic cast, which gives null for no application or another
 * kind.
 */
#include "basis/programmrahmen.h"

#include "tv/program.h"

ty_Programmrahmen* programmrahmen() { return dynamic_cast<ty_Programmrahmen*>(TProgram::application); }
