#include "dienste.h"
#include "anwendung.h"
