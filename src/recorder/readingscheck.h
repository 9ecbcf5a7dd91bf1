// Predict first: the readings a student expects after an event, compared with
// the readings the event left, one verdict for each reading guessed.
#pragma once

#include "form/viewstate.h"

#include <QList>
#include <cstdint>
#include <optional>

struct ExpectedReadings {
    std::optional<QString> text;        // EdBit
    std::optional<int> boolean;         // RaGrBoolean item index
    std::optional<int> colour;          // RaGrType item index, -1 for none
    std::optional<std::uint8_t> ticked; // the colour boxes, as ViewState has them
};

struct ReadingVerdict {
    enum class Reading { Text, Boolean, Colour, Ticked };
    Reading reading;
    bool right;
};

// In the order of ExpectedReadings; a reading not guessed gets no verdict.
QList<ReadingVerdict> checkReadings(const ExpectedReadings &expected, const ViewState &after);

bool allRight(const QList<ReadingVerdict> &verdicts);
