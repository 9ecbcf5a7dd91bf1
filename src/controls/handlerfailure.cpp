/*
 * Turns a kept handler failure into text for the user by rethrowing it. A std::exception gives its
 * what(), read in the local 8-bit encoding; anything else gives a translated general message.
 */
#include "controls/handlerfailure.h"

#include <QCoreApplication>

namespace
{

struct HandlerFailureWords {
    Q_DECLARE_TR_FUNCTIONS(HandlerFailure)
};

} // namespace

QString HandlerFailure::describe(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return HandlerFailureWords::tr("Unknown error.");
    }
}
