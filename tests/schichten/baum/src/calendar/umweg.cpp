#include "../tv/view.h"
