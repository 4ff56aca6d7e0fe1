#include "shell/innen.h"
