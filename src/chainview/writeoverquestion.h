// The question before a file that is there is written over, in words that
// say what the file is.
#pragma once

class QString;
class QWidget;

// Asks "lesson.txt already exists. Replace it?", or that it is write-protected
// (where the writer would still write it, as a shell's redirection would), or
// that it is a FIFO or a device. True to write: also where nothing is there,
// and where the writer refuses the file, whose message then says why.
bool mayWriteOver(QWidget *parent, const QString &fileName);
