#ifndef VORLAN_CORE_H
#define VORLAN_CORE_H

// The core: strings, the log stream.
#include <vorlan/core/SFString.h>
#include <vorlan/core/X3DOfstream.h>

#endif
