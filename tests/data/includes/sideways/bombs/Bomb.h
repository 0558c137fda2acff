#pragma once

#include "src/player/Walker.h"
