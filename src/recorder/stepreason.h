// Why a step of an event did what it did, in the program's own terms: what the
// handler read, what it made of it and what it concluded; and the record's one
// byte read under all four Kinds. Data and text, without a widget.
#pragma once

#include "recorder/chainevent.h"

#include <QString>
#include <array>
#include <cstdint>

struct StepReason {
    bool inRun = false; // false for a step outside every run
    Handler handler{};  // the run the step belongs to (a run's start and end: that run)
    QString input;      // what the handler read: a bit text, or the ticked boxes
    int number = -1;    // what it made of it: the byte of the bit text, the item
                        // index, the Payload of the ticked boxes, the Payload the
                        // Boolean step decides on, the digit of a box; -1 for none
    int result = -1;    // what the step concluded: the Payload written, or the
                        // box's tick (1, 0); -1 for none
    QString sentence;   // one plain sentence with these values
};

// The reason for ChainEvent::steps[step], true to what the handler does at
// that point: UpdateViewsFromBits decides the Boolean on Payload as the colour
// step and the runs it set off left it, and ticks the boxes from its copy of
// the bit box taken after the Boolean step.
StepReason stepReason(const ChainEvent &event, int step);

// The one byte under each Kind.
struct PayloadReadings {
    std::uint8_t payload = 0;
    QString bits;                    // "0000 0101"
    bool boolean = false;            // vkBoolean: anything but 0 reads True
    bool isColour = false;           // vkColour: 0..3 a colour; 4 "no colour", above none
    std::uint8_t members = 0;        // vkColourSet: bit i for colour i
    std::array<QString, 4> meanings; // by Kind, vkBits .. vkColourSet: "the byte 5",
                                     // "True", "no colour", "{Rot, Blau}"
};

PayloadReadings payloadReadings(std::uint8_t payload);
