/*
 * Builds the Export chart dialog and keeps its choices in one function-local record, so each
 * dialog opened while the program runs starts from the last accepted export. The constructor lays
 * out the widgets, connects them, then loads the kept choices. Whenever the name changes,
 * checkName enables Export only for a name whose extension chartFormatOf recognises. accept asks
 * mayWriteOver before it stores the choices and closes. chooseFile opens a save dialog that starts
 * on the filter matching the current name.
 */
#include "chainview/exportchartdialog.h"

#include "chainview/writeoverquestion.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace
{

struct Choices {
    // Until the first accepted export, the dialog offers chart.svg in the home folder at slide
    // size.
    QString fileName = QDir::home().filePath(QStringLiteral("chart.svg"));
    ChartSize size = ChartSize::Slide;
    // A chart is exported from the step the class is looking at.
    bool mark = true;
};

// The last export's, for the next.
Choices &lastChoices()
{
    // Built on the first call and kept for the program's life; only accept writes it, so a
    // cancelled dialog leaves it as it was.
    static Choices choices;
    return choices;
}

} // namespace

ExportChartDialog::ExportChartDialog(const QSize &shown, QWidget *parent)
    : QDialog(parent), name_(new QLineEdit(this)), choose_(new QPushButton(tr("&Choose…"), this)),
      format_(new QLabel(this)),
      slide_(new QRadioButton(tr("&Slide, %1 × %2").arg(slideSize.width()).arg(slideSize.height()),
                              this)),
      shown_(
          new QRadioButton(tr("&As shown, %1 × %2").arg(shown.width()).arg(shown.height()), this)),
      mark_(new QCheckBox(tr("&Mark the step shown"), this)),
      export_(new QPushButton(tr("&Export"), this))
{
    setWindowTitle(tr("Export the chart"));
    // Fixed object names let the widgets be found by name with findChild.
    name_->setObjectName(QStringLiteral("exportFileName"));
    choose_->setObjectName(QStringLiteral("exportChoose"));
    format_->setObjectName(QStringLiteral("exportFormat"));
    slide_->setObjectName(QStringLiteral("exportSlide"));
    shown_->setObjectName(QStringLiteral("exportShown"));
    mark_->setObjectName(QStringLiteral("exportMark"));
    export_->setObjectName(QStringLiteral("exportAccept"));

    name_->setAccessibleName(tr("File name"));
    choose_->setToolTip(tr("Choose the file in a file dialog"));
    slide_->setToolTip(tr("The chart fitted and centred on a slide, its labels at least %1 pixels "
                          "high")
                           .arg(slideLabelPixels));
    shown_->setToolTip(tr("The chart as this window shows it, and nothing around it"));
    mark_->setToolTip(tr("Marks the step the chain view shows, as the chart does here"));
    format_->setWordWrap(true);
    // Room for a path in the home folder, in the dialog's font at any zoom.
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 40);

    auto *fileLabel = new QLabel(tr("&File:"), this);
    fileLabel->setBuddy(name_);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(name_, 1);
    fileRow->addWidget(choose_);
    auto *sizes = new QGroupBox(tr("Size"), this);
    auto *sizeColumn = new QVBoxLayout(sizes);
    sizeColumn->addWidget(slide_);
    sizeColumn->addWidget(shown_);
    auto *buttons = new QDialogButtonBox(this);
    // Export goes in with the accept role, so clicking it emits accepted, which reaches accept()
    // below.
    buttons->addButton(export_, QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    export_->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(fileLabel, fileRow);
    form->addRow(QString(), format_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(sizes);
    layout->addWidget(mark_);
    layout->addStretch(1);
    layout->addWidget(buttons);

    connect(choose_, &QPushButton::clicked, this, &ExportChartDialog::chooseFile);
    connect(name_, &QLineEdit::textChanged, this, &ExportChartDialog::checkName);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportChartDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportChartDialog::reject);

    // Loaded after the connections, so setFileName reaches checkName through textChanged.
    const Choices &last = lastChoices();
    setFileName(last.fileName);
    setChartSize(last.size);
    setMarkStep(last.mark);
    // Called as well, so the button and the line under the name are set even when setText emits no
    // change.
    checkName();
    name_->setFocus();
}

QString ExportChartDialog::fileName() const
{
    return name_->text();
}

void ExportChartDialog::setFileName(const QString &fileName)
{
    name_->setText(fileName);
}

ChartSize ExportChartDialog::chartSize() const
{
    return slide_->isChecked() ? ChartSize::Slide : ChartSize::Shown;
}

// The two size buttons are auto-exclusive siblings in the size group, so checking one clears the
// other.
void ExportChartDialog::setChartSize(ChartSize size)
{
    (size == ChartSize::Slide ? slide_ : shown_)->setChecked(true);
}

bool ExportChartDialog::markStep() const
{
    return mark_->isChecked();
}

void ExportChartDialog::setMarkStep(bool mark)
{
    mark_->setChecked(mark);
}

void ExportChartDialog::accept()
{
    if (!export_->isEnabled())
        return; // Return in the name field with no known format
    const QString name = fileName();
    // When the user declines to replace the file, the dialog stays open and the kept choices stay
    // as they were.
    if (!mayWriteOver(this, name))
        return;
    // Stored only here, after the replace question, so the next dialog offers the name that was
    // written.
    lastChoices() = {name, chartSize(), markStep()};
    QDialog::accept();
}

void ExportChartDialog::chooseFile()
{
    const QString svg = tr("SVG pictures (*.svg)");
    const QString png = tr("PNG pictures (*.png)");
    // The filter follows the name: "talk.png" starts on PNG; any other name, known or not, starts
    // on SVG.
    QString filter = chartFormatOf(fileName()) == ChartFormat::Png ? png : svg;
    const QString chosen =
        QFileDialog::getSaveFileName(this, tr("Export the chart of the selected event"), fileName(),
                                     svg + QStringLiteral(";;") + png, &filter,
                                     QFileDialog::DontConfirmOverwrite); // asked once, on Export
    // An empty result means the file dialog was cancelled; the typed name stays.
    if (!chosen.isEmpty())
        setFileName(chosen);
}

void ExportChartDialog::checkName()
{
    // chartFormatOf gives no value for an extension other than .svg or .png, or for none.
    const bool known = chartFormatOf(fileName()).has_value();
    export_->setEnabled(known);
    format_->setText(known ? tr("The name's extension picks the format: .svg or .png.")
                           : tr("The name must end in .svg or .png."));
    // The accessible description repeats the line under the field, so a screen reader hears the
    // same rule.
    name_->setAccessibleDescription(format_->text());
}
