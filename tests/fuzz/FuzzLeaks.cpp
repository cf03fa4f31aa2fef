// The fuzz programs' leak checker, told about the font libraries' caches as every program's is.

#include "platform/host/LeakSuppressions.h"
