// The form's font face and its stand-ins on systems that lack it.
#pragma once

// Maps "MS Sans Serif" to comparable sans-serif faces: Liberation Sans (the
// metrics of the classic Windows UI sans-serif), then DejaVu Sans. The size
// stays that of the form (8 pt, 11 px at 96 dpi). Safe to call repeatedly.
void installFormFontSubstitutes();
