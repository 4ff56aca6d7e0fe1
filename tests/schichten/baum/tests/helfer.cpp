#include "hilfe.h"
