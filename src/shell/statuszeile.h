#pragma once
// The status line of the application: the version placeholder of the resource's definitions and
// the busy line painted while a long operation runs.
#include <cstdint>
#include <string>
#include <string_view>

class TStatusLine;

// The short version for the status line: `versionsangabe` (see gibVersionsangabe) up to its first
// full stop, a full stop and the first kVersionsStellen characters after it.
std::string kurzeVersion(std::string_view versionsangabe);

// In every definition whose first item contains "~~ .", its first occurrence becomes
// "~" + kProgrammName + "~ " + the short version of gibVersionsangabe(). Later items are left as
// they are.
void ergaenzeVersion(TStatusLine& statuszeile);

// Paints the items of the first definition holding the help context (none when no definition
// holds it) and then puts the line's own items back without drawing, so the painted line stays
// until the framework next updates the status line.
void zeigeStatusKontextIn(TStatusLine& statuszeile, uint16_t kontext);

// The same on the application's status line (nothing without one).
void zeigeStatusKontext(uint16_t kontext);
