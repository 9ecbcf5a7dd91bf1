// Sets and runs of user events the tests, the soak and the benchmarks drive the
// window with.
#pragma once

#include "replay/userevent.h"

#include <QChar>
#include <QList>
#include <QString>

// The i-th of a long run of edits pupils might make, each one that changes
// currentText: every one runs the handlers, most of them a cascade.
UserEvent lessonEdit(const QString &currentText, int i);

// Every single event from any state: the edits of every text of length 0 to 4
// over '0', '1' and other, each radio item clicked and each box toggled.
QList<UserEvent> allSingleEvents(QChar other = u'x');
