// Optional terminal colours for the trace; plain text when off.
#pragma once

#include <QString>

struct Palette {
    bool on = false;

    QString handler(const QString &s) const { return wrap("1", s); }   // bold
    QString setting(const QString &s) const { return wrap("36", s); }  // cyan
    QString record(const QString &s) const { return wrap("33", s); }   // yellow
    QString state(const QString &s) const { return wrap("1;32", s); }  // bold green
    QString faint(const QString &s) const { return wrap("2", s); }     // exit lines
    QString heading(const QString &s) const { return wrap("1;4", s); } // bold underlined

private:
    QString wrap(const char *code, const QString &s) const
    {
        if (!on)
            return s;
        return QStringLiteral("\x1b[%1m%2\x1b[0m").arg(QLatin1String(code), s);
    }
};
