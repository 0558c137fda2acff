#include "src/level/A.h"

#include "src/level/B.h"
