#pragma once

#include "src/frontend/ChoicesPopup.h"

// The settings over the main menu: the choices, the how-to card and a
// cancel button. A control choice made here is only stored, for the next level.
class SettingsPopup : public ChoicesPopup {
public:
    static SettingsPopup* create();

protected:
    SettingsPopup() = default;

    void build() override;

private:
    void addHowToButton();
    void showHowTo();
};
