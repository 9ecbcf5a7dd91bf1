// The form's font: its face and the stand-ins on systems that lack it.
#pragma once

#include <QFont>

// 8 pt (11 px at 96 dpi) of "MS Sans Serif" or, where the system lacks that
// face, of a comparable sans-serif face: Liberation Sans (the metrics of the
// classic Windows UI sans-serif), then DejaVu Sans. The faces the system has
// are asked for first, so the toolkit finds one at once instead of first
// searching fontconfig for fallbacks of a face that is not there.
QFont formFont();
