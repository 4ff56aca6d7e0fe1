#include "shell/anwendung.h"
#include "shell/dienste.h"
