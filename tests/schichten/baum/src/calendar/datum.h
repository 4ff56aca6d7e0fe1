#include "dos/zeichen.h"
