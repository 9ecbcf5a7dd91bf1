/*
 * Asks before an existing file is written over, with a question chosen by what is there: a FIFO or
 * device, a write-protected file, or a plain file. fileBeforeWriting reports the file's state
 * first; nothing there, or a file the writer refuses, returns true at once, and otherwise the
 * answer comes from a Yes/No box that defaults to No.
 */
#include "chainview/writeoverquestion.h"

#include "util/filewriter.h"
#include "util/printabletext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

namespace
{

// Gives tr() the context WriteOverQuestion, so these texts are translated under that name.
struct WriteOverQuestionWords {
    Q_DECLARE_TR_FUNCTIONS(WriteOverQuestion)
};

} // namespace

bool mayWriteOver(QWidget *parent, const QString &fileName)
{
    const FileBeforeWriting there = fileBeforeWriting(fileName);
    if (!there.exists || !there.mayWrite)
        return true;
    const QString name = shownFileName(QFileInfo(fileName).fileName());
    const QString question =
        !there.regular ? WriteOverQuestionWords::tr(
                             "%1 is no regular file but a FIFO or a device. Write into it?")
        : there.writeProtected ? WriteOverQuestionWords::tr(
                                     "%1 already exists and is write-protected. Replace it anyway?")
                               : WriteOverQuestionWords::tr("%1 already exists. Replace it?");
    // Any answer but Yes, closing the box included, keeps the file; without a parent the box has
    // no title.
    return QMessageBox::question(parent, parent ? parent->windowTitle() : QString(),
                                 question.arg(name), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
