// What assistive technology (a screen reader) sees of the controls and what it
// can do with them.
#pragma once

// Installs, once, the accessibility of the control layer:
//  - a RadioItem is a radio button, named by its caption, checked when selected;
//  - a CheckBox is a check box, named by its caption;
//  - the press or toggle action on either is a click, so the control raises its
//    event as for the mouse (Qt's own toggle action would change the state
//    silently and, on a radio item, leave the group's selection behind);
//  - a plain widget that is a top-level window is a window.
// The controls call it when they are created.
void installControlAccessibility();
