#include "calendar/falsch.h"
