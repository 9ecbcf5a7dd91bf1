#include "shell/startup.h"

#include "shell/commandline.h"
#include "shell/displaysettings.h"
#include "shell/runtimefolder.h"
#include "shell/terminationsignals.h"
#include "shell/translations.h"
#include "shell/version.h"
#include "shell/zoom.h"
#include "util/fileopening.h"
#include "util/printabletext.h"

#include <QLocale>
#include <cstdio>
#include <cstdlib>

int startProgram(int argc, char *argv[], const Program &program)
{
    catchTerminationSignals(); // first: a signal from here on ends the program in order

    const auto useTranslations = [&] {
        installTranslations(QLocale(), program.translationFolders);
    };
    CommandLine options;
    {
        const QCoreApplication plain(argc, argv);
        QCoreApplication::setApplicationVersion(QString::fromLatin1(programVersion()));
        useTranslations();
        options = readCommandLine(plain);
        if (!options.scriptFile.isEmpty() && program.readScript) {
            QString problem;
            // A FIFO's writer or a terminal may keep the read waiting: a
            // termination signal ends it, and the program, whenever it comes.
            if (!runUnlessAskedToEnd([&] { problem = program.readScript(options.scriptFile); })) {
                std::fflush(nullptr);
                std::_Exit(0); // the read goes on with what it shares: nothing may wait for it
            }
            if (!problem.isEmpty()) {
                // A signal ended the wait for a FIFO's writer: an end in order.
                if (endRequested())
                    return 0;
                // One line, whatever the file holds.
                std::fprintf(stderr, "varianter: %s\n",
                             qPrintable(printableText(problem, problem.size())));
                return exitBadUsage;
            }
        }
        if (options.zoom)
            applyZoom(*options.zoom);
        if (const QString problem = displaySettingProblem(options.zoom); !problem.isEmpty()) {
            std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
            return 1; // a failed start; Qt never sees the setting
        }
        provideRuntimeFolder(); // else Qt warns where the session sets none
        installStartupMessageHandler();
    }

    VarianterApplication app(argc, argv);
    useTranslations();
    // What only the display tells (Xft.dpi), before a window takes its size.
    if (const QString problem = screenScaleProblem(options.zoom); !problem.isEmpty()) {
        std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
        return 1;
    }
    // A zoom at which the main window, which keeps its size, cannot fit.
    const auto fits = [&options](const QWidget &window) {
        const QString problem = windowFitProblem(window, options.zoom);
        if (!problem.isEmpty())
            std::fprintf(stderr, "varianter: %s\n", qPrintable(problem));
        return problem.isEmpty();
    };
    return app.run(program.mainWindow, options.explain ? program.explain : nullptr, fits);
}
