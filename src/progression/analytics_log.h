#pragma once
// Where progression reports its analytics events; the interface lives with the analytics back end.

#include "platform/analytics.h"
