// The folder Qt keeps its sockets in, XDG_RUNTIME_DIR. A login session sets
// it; su, ssh without a session, cron and containers often do not, and then
// Qt warns on every start (an abort under QT_FATAL_WARNINGS) before it takes a
// folder of its own.
#pragma once

// Where XDG_RUNTIME_DIR is unset or empty, sets it to the folder Qt would
// take in its place (runtime-<user> in the temporary folder), made as Qt
// makes it, so that Qt takes it without a word: only a folder of this user's
// own with no access for others. Where that folder is not such a one, leaves
// the variable alone and Qt says what is wrong. Before the application object.
void provideRuntimeFolder();
