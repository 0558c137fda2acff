#pragma once

#include "src/level/Scene.h"
