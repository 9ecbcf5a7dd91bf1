// Whether the readings agree with each other, as they must after every user event.
#pragma once

#include "form/viewstate.h"

// Empty when the readings agree with each other after a user event (text of
// '0'/'1' only, at most four; enumeration, Boolean and boxes match its value;
// Kind is vkColourSet; Payload is the ticked set, or 3, 5 or 9 with text "1"
// and "rot" alone ticked); otherwise what is wrong.
QString invariantViolation(const ViewState &state);
