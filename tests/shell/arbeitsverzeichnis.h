#pragma once
// A temporary directory that is the current directory while a test runs.
#include "testverzeichnis.h"

using ty_TestVerzeichnis = ty_Arbeitsverzeichnis;
