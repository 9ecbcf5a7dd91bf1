// Arrow-key movement inside a group of controls, wrapping at both ends.
#pragma once

#include <QKeyEvent>
#include <QList>

// -1 for Up and Left, +1 for Down and Right, 0 for any other key and for an
// arrow held with a modifier (the keypad's arrows count as plain arrows).
inline int arrowStep(const QKeyEvent *event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        return -1;
    case Qt::Key_Down:
    case Qt::Key_Right:
        return 1;
    default:
        return 0;
    }
}

// The member step places away from current, counted round the list;
// nullptr when current is not in it.
template <typename T> T *wrappedNeighbour(const QList<T *> &members, const T *current, int step)
{
    const qsizetype at = members.indexOf(current);
    if (at < 0)
        return nullptr;
    const qsizetype n = members.size();
    return members.at(((at + step) % n + n) % n);
}
