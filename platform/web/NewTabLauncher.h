#pragma once

#include "platform/desktop/ProgramLauncher.h"

namespace web {

// Where the desktop starts a program to open a link, the page opens the
// link in a new tab, with no hold on this page. The link is the second
// element; the program named first means nothing here.
class NewTabLauncher : public desktop::ProgramLauncher {
public:
    bool launch(const std::vector<std::string>& argv) override;
};

}  // namespace web
