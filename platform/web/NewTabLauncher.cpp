/*
 * Opens argv[1] in a new tab; with fewer than two elements nothing is opened and the result is
 * false.
 */
#include "platform/web/NewTabLauncher.h"

#include "engine/backends/web/WebJavaScript.h"

namespace web {

bool NewTabLauncher::launch(const std::vector<std::string>& argv) {
    if (argv.size() < 2) return false;
    bm_open_link(argv[1].c_str());
    return true;
}

}  // namespace web
