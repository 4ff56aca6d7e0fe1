#include "shell/dienste.h"
