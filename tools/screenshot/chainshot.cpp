// Photographs the main window and the chain view side by side, as
// `varianter --explain` shows them, after a tick on "blau" from the start: the
// chain view shows the step at which "blau" is unticked again. Run on an X
// display (tools/screenshot.sh starts a virtual one). With "guessing", Guess
// first is on and the view asks for the readings after the tick; with
// "checked", a guess right but for blau, which it has still ticked, is marked;
// with "present" or "present=SIZE" the view is in Present mode (F11) at that
// size, and the picture is the whole screen; "present-code" the same with the
// code and the frames in place of the picture (F6); with "code", only the
// code and the frames at that step, in a taller window.
//
// Usage: chainshot OUTPUT.png [guessing|checked|present[-code][=SIZE]|code]

#include "chainview/chainview.h"
#include "chainview/presentmode.h"
#include "form/menue.h"
#include "replay/userevent.h"
#include "shell/application.h"
#include "shell/translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <cstdio>

int main(int argc, char *argv[])
{
    const QByteArray mode = argc == 3 ? QByteArray(argv[2]) : QByteArray();
    const bool present = mode.startsWith("present");
    const bool presentCode = mode.startsWith("present-code");
    const qsizetype equals = mode.indexOf('=');
    const double size = present && equals > 0 ? mode.mid(equals + 1).toDouble() : 0;
    if (argc < 2 || argc > 3 ||
        !(mode.isEmpty() || mode == "guessing" || mode == "checked" || mode == "code" || present)) {
        std::fprintf(stderr,
                     "usage: chainshot OUTPUT.png [guessing|checked|present[-code][=SIZE]|code]\n");
        return 2;
    }
    VarianterApplication app(argc, argv);
    installTranslations(QLocale(), {QStringLiteral(VARIANTER_TRANSLATIONS)});
    TVRekord window;
    window.show();
    ChainView &view = *openChainView(window);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window) || !QTest::qWaitForWindowExposed(&view)) {
        std::fprintf(stderr, "chainshot: the windows did not appear\n");
        return 1;
    }

    if (mode == "guessing" || mode == "checked")
        view.findChild<QCheckBox *>(QStringLiteral("guessFirst"))->click();
    applyEvent(window, {.type = UserEvent::Type::Toggle, .index = coBlau});
    QTest::qWait(300); // the view shows the event once it is over
    if (mode == "checked") {
        view.findChild<QLineEdit *>(QStringLiteral("guessText"))->setText(QStringLiteral("1"));
        for (const char *name :
             {"guessTrue", "guessGelb", "guessBoxRot", "guessBoxBlau", "checkGuess"})
            view.findChild<QAbstractButton *>(QLatin1String(name))->click();
    }
    auto *tree = view.findChild<QTreeWidget *>(QStringLiteral("chainTree"));
    const QList<QTreeWidgetItem *> rows = tree->findItems(
        QStringLiteral("sets CkBoxBlau to unticked"), Qt::MatchExactly | Qt::MatchRecursive);
    if (!rows.isEmpty())
        tree->setCurrentItem(rows.first());
    if (present) {
        view.presentMode().setPresenting(true);
        if (size > 0)
            view.presentMode().setSize(size);
        if (presentCode)
            view.presentMode().showPicture(false);
    }
    QTest::qWait(300); // painted

    if (mode == "code") {
        // Room for the code and the frames: the window taller.
        view.resize(1400, 1040);
        QTest::qWait(100);
        auto *group = view.findChild<QWidget *>(QStringLiteral("codeAndFrames"));
        if (!group || !group->grab().save(QString::fromLocal8Bit(argv[1]))) {
            std::fprintf(stderr, "chainshot: cannot write %s\n", argv[1]);
            return 1;
        }
        std::printf("wrote %s\n", argv[1]);
        return 0;
    }

    const QRect area =
        present ? view.screen()->geometry()
                : window.frameGeometry().united(view.frameGeometry()).adjusted(-8, -8, 8, 8);
    const QPixmap shot =
        window.screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (!shot.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "chainshot: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("wrote %s\n", argv[1]);
    return 0;
}
