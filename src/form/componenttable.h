// The components a window owns, found by component name.
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

// Names are compared with ASCII letters folded, other characters as they are
// ("ckboxrot" finds "CkBoxRot"); component names are unique within a window,
// as a form's are. The table keeps the names the widgets bore when it was
// filled, so a lookup reads no widget's name. Once a widget in it is renamed,
// and for a name not in it or a widget deleted since, the lookup walks the
// widgets as they are now.
class ComponentTable
{
public:
    explicit ComponentTable(QWidget *root) : root_(root) {}

    // Takes every named widget below root, parents before their children, in
    // the order they were made.
    void fill();

    // The first widget below root named name; nullptr when there is none or
    // name is empty (unnamed widgets are not components).
    QWidget *find(QStringView name) const;

private:
    struct Entry {
        QString folded; // ASCII letters in upper case
        QPointer<QWidget> widget;
    };

    QWidget *root_;
    bool renamed_ = false;
    QList<Entry> entries_;
};
