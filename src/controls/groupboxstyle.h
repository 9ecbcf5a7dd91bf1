// The classic group box: its caption set into the top edge of an etched frame.
#pragma once

#include <QProxyStyle>

// Changes only the geometry and painting of group boxes without a check box;
// everything else is the base style's. Meant for bases that put the caption
// above the frame (Fusion).
class GroupBoxStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;
};

// Puts GroupBoxStyle over the application's style when that is Fusion; other
// styles draw group boxes their own way and are left alone.
void useClassicGroupBoxes();
