#include "calendar/datum.h"
#include "tv/view.h"
