#include "anwendung.h"
#include "dienste.h"
