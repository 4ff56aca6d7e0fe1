#include "tv/view.h"
