#include "output.h"

#include <QCoreApplication>

namespace
{

struct Words {
    Q_DECLARE_TR_FUNCTIONS(Output)
};

QString cannotWrite(const QString &name, const QString &reason)
{
    return Words::tr("cannot write %1: %2").arg(name, reason);
}

} // namespace

QString closeOutput(QTextStream &out, QFileDevice &file, const QString &name)
{
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
    const QString writeError = file.errorString();
    file.close();
    if (!written)
        return cannotWrite(name, writeError);
    if (file.error() != QFileDevice::NoError)
        return cannotWrite(name, file.errorString());
    return {};
}
