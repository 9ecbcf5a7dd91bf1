// A setting Qt warns about as its platform comes up, for the tests of what a
// warning does under QT_FATAL_WARNINGS.
#pragma once

#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

// XDG_RUNTIME_DIR in env set to runtime, a folder made readable to others,
// which Qt refuses with a warning ("wrong permissions"); false where the
// folder cannot be made so.
inline bool warnedRuntimeFolder(const QTemporaryDir &runtime, QProcessEnvironment &env)
{
    if (!runtime.isValid() ||
        !QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                   QFile::ExeOwner | QFile::ReadOther |
                                                   QFile::ExeOther))
        return false;
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return true;
}
