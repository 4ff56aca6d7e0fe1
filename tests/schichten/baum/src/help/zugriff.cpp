#include "shell/dienste.h"
#include "shell/anwendung.h"
