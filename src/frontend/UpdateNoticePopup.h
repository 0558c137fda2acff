#pragma once

#include "src/frontend/PopupGame.h"

// That a newer version exists, over an otherwise empty menu: its one button
// opens the more-games page, and nothing closes it.
class UpdateNoticePopup : public PopupGame {
public:
    static UpdateNoticePopup* create();

protected:
    UpdateNoticePopup() = default;

    void build() override;
};
