// Linked into the suites that run once more with the chain view watching:
// with VARIANTER_TEST_CHAIN_VIEW set, openWindow() opens it beside every
// window.

#include "chainview/chainview.h"
#include "support/testwindow.h"

namespace
{

const bool watching = [] {
    if (qEnvironmentVariableIsSet("VARIANTER_TEST_CHAIN_VIEW"))
        besideEachWindow() = [](TVRekord &window) { openChainView(window); };
    return true;
}();

} // namespace
