// The form file src/form/menue.ui read as data: the one place where the window's
// controls, their classes, parents, geometry and texts are written down, so a
// test compares the built window with the form instead of copying it.
#pragma once

#include <QFile>
#include <QList>
#include <QRect>
#include <QString>
#include <QXmlStreamReader>

struct FormWidget {
    QString name = {};
    QString className = {};
    QString parentName = {}; // empty for the window itself
    QRect geometry = {};     // as the form gives it; the window's position is its own business
    QString text = {};       // the text property, or a group box's title
};

namespace formfile_detail
{

// Reads the property element the reader is on into widget.
inline void readProperty(QXmlStreamReader &xml, FormWidget &widget)
{
    const QString property = xml.attributes().value(QLatin1String("name")).toString();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"rect" && property == u"geometry") {
            int values[4] = {};
            while (xml.readNextStartElement()) {
                const qsizetype at = QStringList{"x", "y", "width", "height"}.indexOf(xml.name());
                const int value = xml.readElementText().toInt();
                if (at >= 0)
                    values[at] = value;
            }
            widget.geometry = QRect(values[0], values[1], values[2], values[3]);
        } else if (xml.name() == u"string" && (property == u"text" || property == u"title")) {
            widget.text = xml.readElementText();
        } else {
            xml.skipCurrentElement();
        }
    }
}

// Reads the widget element the reader is on, and its children, into widgets.
inline void readWidget(QXmlStreamReader &xml, const QString &parentName, QList<FormWidget> &widgets)
{
    const qsizetype at = widgets.size();
    widgets.append({.name = xml.attributes().value(QLatin1String("name")).toString(),
                    .className = xml.attributes().value(QLatin1String("class")).toString(),
                    .parentName = parentName});
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property")
            readProperty(xml, widgets[at]);
        else if (xml.name() == u"widget")
            readWidget(xml, widgets.at(at).name, widgets);
        else
            xml.skipCurrentElement();
    }
}

} // namespace formfile_detail

// Every widget of the form, the window first, parents before their children.
// A form that cannot be read ends the test program.
inline QList<FormWidget> readForm()
{
    QFile file(QStringLiteral(VARIANTER_FORM_FILE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", VARIANTER_FORM_FILE);
    QXmlStreamReader xml(&file);
    QList<FormWidget> widgets;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"widget")
            formfile_detail::readWidget(xml, QString(), widgets);
        else if (xml.name() != u"ui")
            xml.skipCurrentElement();
    }
    if (xml.hasError() || widgets.isEmpty())
        qFatal("%s: %s", VARIANTER_FORM_FILE, qPrintable(xml.errorString()));
    return widgets;
}
