#pragma once
// The stream types that "TAGMERK.TVR" holds: the framework's menu bar and status line, the
// string list and the help page. The builder writes with them; tests read the file back.
#include "streams/streamable.h"

void registriereRessourcentypen(TStreamRegistry& registry);
