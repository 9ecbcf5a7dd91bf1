/*
 * Compares each guessed reading of the form with the state an event left, giving one verdict per
 * guess in the fixed order text, Boolean, colour, ticked boxes, and folds the verdicts into one
 * answer with allRight.
 */
#include "recorder/readingscheck.h"

#include <algorithm>

QList<ReadingVerdict> checkReadings(const ExpectedReadings &expected, const ViewState &after)
{
    using Reading = ReadingVerdict::Reading;
    QList<ReadingVerdict> verdicts;
    if (expected.text)
        verdicts << ReadingVerdict{Reading::Text, *expected.text == after.text};
    if (expected.boolean)
        verdicts << ReadingVerdict{Reading::Boolean, *expected.boolean == after.boolean};
    if (expected.colour)
        verdicts << ReadingVerdict{Reading::Colour, *expected.colour == after.colour};
    // The boxes are compared as one byte, so every box must match for the guess to be right.
    if (expected.ticked)
        verdicts << ReadingVerdict{Reading::Ticked, *expected.ticked == after.ticked};
    return verdicts;
}

bool allRight(const QList<ReadingVerdict> &verdicts)
{
    // An empty list counts as all right, so guessing nothing passes.
    return std::all_of(verdicts.begin(), verdicts.end(),
                       [](const ReadingVerdict &verdict) { return verdict.right; });
}
