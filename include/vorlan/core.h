#ifndef VORLAN_CORE_H
#define VORLAN_CORE_H

// The core: strings, field values and their text forms, the affine matrix,
// process history, progress reporting, the log stream, the type registry, the
// node base, the traversal framework and the generic processors.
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

#include <vorlan/core/SFType.h>
#include <vorlan/core/X3DAbstractNode.h>
#include <vorlan/core/X3DFileElement.h>
#include <vorlan/core/ChildSlot.h>
#include <vorlan/core/ParentList.h>

#include <vorlan/core/AbstractVisitor.h>
#include <vorlan/core/GraphTraversal.h>
#include <vorlan/core/StateVariables.h>
#include <vorlan/core/TypedEntry.h>
#include <vorlan/core/Visitor.h>
#include <vorlan/core/Walker.h>
#include <vorlan/core/X3DComponent.h>
#include <vorlan/core/X3DComponentVisitor.h>
#include <vorlan/core/X3DFunction.h>
#include <vorlan/core/X3DProcessor.h>

#include <vorlan/core/Cloner.h>
#include <vorlan/core/GraphTester.h>
#include <vorlan/core/MemReleaser.h>
#include <vorlan/core/NodeSet.h>

#endif
