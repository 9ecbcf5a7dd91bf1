// What Export chart asks before it writes: the file (its extension picks SVG
// or PNG), a slide or the chart as the chain view shows it, and whether the
// step shown is marked. The choices of one export are offered again for the
// next while the program runs.
#pragma once

#include "chart/chartexport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class ExportChartDialog : public QDialog
{
    Q_OBJECT

public:
    // shown: the size of the chart in the chain view, what "as shown" fits to.
    explicit ExportChartDialog(const QSize &shown, QWidget *parent = nullptr);

    QString fileName() const;
    void setFileName(const QString &fileName);
    ChartSize chartSize() const;
    void setChartSize(ChartSize size);
    bool markStep() const;
    void setMarkStep(bool mark);

    // Asks before a file is replaced that the file dialog did not ask about.
    void accept() override;

private:
    void chooseFile();
    // Export only with a name of a known format, and the line below says why.
    void checkName();

    QLineEdit *name_;
    QPushButton *choose_;
    QLabel *format_;
    QRadioButton *slide_;
    QRadioButton *shown_;
    QCheckBox *mark_;
    QPushButton *export_;
};
