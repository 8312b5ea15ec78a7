#pragma once
#include "platform/wmf/WmfRecord.h"

// Whether a record read from a metafile is one the format has, holding what its function needs.
// A damaged file most often shows itself here: a record number no writer produces, or a count
// that disagrees with the record's size.
namespace WmfRecordCheck {

// Whether the record's parameter words are as many as its function and its own counts give: a
// fixed number for shapes and settings, the points of a polygon, the bytes of a text. Records
// this program does not draw are held to nothing but a number the format has.
bool holdsItsParameters(const WmfRecord& record);

} // namespace WmfRecordCheck
