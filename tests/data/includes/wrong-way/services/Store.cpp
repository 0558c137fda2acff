#include "src/level/Scene.h"
