#ifndef VORLAN_CORE_H
#define VORLAN_CORE_H

// The core: strings, field values and their text forms, the affine matrix,
// process history, progress reporting, the log stream.
#include <vorlan/core/SFString.h>
#include <vorlan/core/SFVec.h>
#include <vorlan/core/SFColor.h>
#include <vorlan/core/SFRotation.h>
#include <vorlan/core/MFTypes.h>
#include <vorlan/core/BBox.h>
#include <vorlan/core/SFMatrix34f.h>
#include <vorlan/core/ValueScanner.h>
#include <vorlan/core/FieldText.h>
#include <vorlan/core/ProcessHistory.h>
#include <vorlan/core/Progress.h>
#include <vorlan/core/X3DOfstream.h>

#endif
