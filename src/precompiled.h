#pragma once
// The headers nearly every file of the game reads: the standard library's most used parts and the
// runtime's core. The build compiles them once per library and program (CMake's precompiled
// headers, QV_PCH) instead of once per file, which is most of what a compile used to cost. No file
// includes this one: each still includes what it uses, so a build without QV_PCH works the same.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/math.h"
#include "platform/object_ref.h"
#include "platform/runtime.h"
