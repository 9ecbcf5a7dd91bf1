// The form's look over Fusion: classic group boxes, and outlines that stay
// visible on a dark palette.
#pragma once

#include <QProxyStyle>

// Changes only
//  - the geometry and painting of group boxes without a check box: the caption
//    set into the top edge of an etched frame, where Fusion puts it above;
//  - on a dark palette, the outlines of check boxes, radio items and edit
//    boxes, drawn with paletteForOutlines (outlinecontrast.h).
// Everything else is the base style's.
class FormStyle : public QProxyStyle
{
    Q_OBJECT

public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option,
                         SubControl subControl, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override;

private:
    template <typename Option>
    bool drawWithPalette(PrimitiveElement element, const QStyleOption *option,
                         const QPalette &palette, QPainter *painter, const QWidget *widget) const;
};

// Puts FormStyle over the application's style when that is Fusion; other
// styles draw these controls their own way and are left alone.
void useFormStyle();
