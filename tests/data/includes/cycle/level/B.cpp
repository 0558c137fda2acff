#include "src/level/B.h"

#include "src/level/A.h"
