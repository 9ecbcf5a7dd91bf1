// A small drawing of the four readings and the value record at one moment,
// with the control just written marked. It only shows: nothing in it reacts to
// the mouse, and the main window is not touched.
#pragma once

#include "form/viewstate.h"

#include <QPixmap>
#include <QWidget>

class ReadingsDrawing : public QWidget
{
    Q_OBJECT

public:
    explicit ReadingsDrawing(QWidget *parent = nullptr);

    // written: the component name of the control just written ("EdBit",
    // "RaGrType", "RaGrBoolean", "CkBoxBlau"), "ValueRecord", or empty.
    void setReadings(const ViewState &state, const QString &written);

    const ViewState &state() const { return state_; }
    const QString &written() const { return written_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One thing drawn in a row: a bit box, a radio item, a check box or text.
    struct Part {
        enum class Kind { Box, Radio, Check, Text } kind;
        QString text;
        bool on = false;
        QString control; // marked when this control was written
    };
    struct Row {
        QString label;
        QList<Part> parts;
    };

    static QList<Row> rows(const ViewState &state);
    int indicatorSize(bool radio) const;
    int rowHeight() const;
    int labelWidth(const QList<Row> &rows) const;
    int partWidth(const Part &part) const;
    // A radio or check indicator as the style draws it, drawn once: the style
    // draws it with antialiased paths, a dozen times a picture.
    const QPixmap &indicatorPicture(bool radio, bool on, int size) const;

    ViewState state_;
    QString written_;
    mutable QPixmap indicators_[4]; // radio or not, on or not
};
