#pragma once
// The precompiled header of the test programs: the game's and GoogleTest's (see src/precompiled.h).

#include <gtest/gtest.h>

#include "precompiled.h"
