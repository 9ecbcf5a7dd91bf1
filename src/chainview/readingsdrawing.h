// A small drawing of the four readings and the value record at one moment,
// with the control just written marked. As it starts it only shows: nothing in
// it reacts to the mouse, and the main window is not touched. Acting (Present
// mode, where the main window is out of sight) it takes clicks and keys as the
// main window would and asks for each as a user event on the main window: a
// click on a radio item or a check box, and keys typed into the bit box; the
// arrow keys move among its parts, Space clicks the part with the focus.
#pragma once

#include "form/viewstate.h"
#include "replay/userevent.h"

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

    // The rows drawn: all six, or without Kind and Payload, or without the
    // check boxes as well; the first leave where the room is short.
    enum class Rows { All = 6, Readings = 4, Groups = 3 };
    void setRows(Rows rows);
    Rows rows() const { return shownRows_; }
    int heightOf(Rows rows) const;

    // Takes clicks and keys, each asked for with acted(); or only shows.
    void setActing(bool acting);
    bool acting() const { return acting_; }
    // Where a radio item, a check box or the bit box is drawn: the control's
    // component name and, for a group's item or a box, its index.
    QRect partRect(const QString &control, int index = 0) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // A user event the main window should perform.
    void acted(const UserEvent &event);
    // The keys go to the bit box from now on, as when Tab enters it: its
    // text selected whole, so that the first key typed replaces it.
    void bitBoxEntered();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // One thing drawn in a row: a bit box, a radio item, a check box or text.
    struct Part {
        enum class Kind { Box, Radio, Check, Text } kind;
        QString text;
        bool on = false;
        QString control; // marked when this control was written
        int index = 0;   // the item's or box's index in its control
    };
    struct Row {
        QString label;
        QList<Part> parts;
    };
    // A part where it is drawn.
    struct Placed {
        Part part;
        QRect rect;
        int row = 0;
    };

    static QList<Row> rows(const ViewState &state);
    QList<Placed> placed() const;
    int indicatorSize(bool radio) const;
    int rowHeight() const;
    int labelWidth(const QList<Row> &rows) const;
    int partWidth(const Part &part) const;
    // A radio or check indicator as the style draws it, drawn once: the style
    // draws it with antialiased paths, a dozen times a picture.
    const QPixmap &indicatorPicture(bool radio, bool on, int size) const;
    // The event a click on part asks for; none for text.
    static std::optional<UserEvent> clickOn(const Part &part);
    void focusPart(int index);

    ViewState state_;
    QString written_;
    Rows shownRows_ = Rows::All;
    bool acting_ = false;
    int focused_ = 0;               // among the parts that take a click or keys
    mutable QPixmap indicators_[4]; // radio or not, on or not
};
