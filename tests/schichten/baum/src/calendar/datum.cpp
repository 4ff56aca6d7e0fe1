#include "calendar/datum.h"
#include "datum.h"
#include <vector>
