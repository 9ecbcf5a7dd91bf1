#include "form/componenttable.h"

namespace
{

inline char16_t foldAscii(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

// folded has its ASCII letters folded already.
inline bool matchesFolded(QStringView folded, QStringView name)
{
    if (folded.size() != name.size())
        return false;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (folded[i].unicode() != foldAscii(name[i].unicode()))
            return false;
    }
    return true;
}

QString foldedName(QStringView name)
{
    QString folded(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        folded[i] = QChar(foldAscii(name[i].unicode()));
    return folded;
}

bool sameName(QStringView a, QStringView b)
{
    return matchesFolded(foldedName(a), b);
}

// Depth first, parents before their children, as the controls were made.
template <typename Visit> QWidget *firstDescendant(const QObject *parent, const Visit &visit)
{
    for (QObject *child : parent->children()) {
        if (!child->isWidgetType())
            continue;
        auto *widget = static_cast<QWidget *>(child);
        if (visit(widget))
            return widget;
        if (QWidget *found = firstDescendant(widget, visit))
            return found;
    }
    return nullptr;
}

} // namespace

void ComponentTable::fill()
{
    entries_.clear();
    renamed_ = false;
    firstDescendant(root_, [this](QWidget *widget) {
        const QString name = widget->objectName();
        if (name.isEmpty())
            return false;
        entries_.append({foldedName(name), widget});
        // Renaming is rare; then the table is left for the walk below.
        QObject::connect(
            widget, &QObject::objectNameChanged, root_, [this] { renamed_ = true; },
            Qt::DirectConnection);
        return false;
    });
}

QWidget *ComponentTable::find(QStringView name) const
{
    if (name.isEmpty())
        return nullptr;
    if (!renamed_) {
        for (const Entry &entry : entries_) {
            if (matchesFolded(entry.folded, name)) {
                if (entry.widget)
                    return entry.widget;
                break; // deleted since the table was filled
            }
        }
    }
    // Renamed, gone or made after the table was filled.
    return firstDescendant(
        root_, [name](QWidget *widget) { return sameName(widget->objectName(), name); });
}
