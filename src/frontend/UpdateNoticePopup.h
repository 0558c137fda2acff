#pragma once

#include "engine/core/RefPtr.h"
#include "src/frontend/PopupGame.h"
#include "src/services/DownloadLinkImageGame.h"

// That a newer version exists, over an otherwise empty menu: its one button
// opens the more-games page, and nothing closes it.
class UpdateNoticePopup : public PopupGame {
public:
    static UpdateNoticePopup* create(DownloadLinkImageGame& notices);

protected:
    explicit UpdateNoticePopup(DownloadLinkImageGame& runNotices) : notices(&runNotices) {}

    void build() override;

private:
    // Where the button's more-games link comes from.
    engine::RefPtr<DownloadLinkImageGame> notices;
};
