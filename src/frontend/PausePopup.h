#pragma once

#include "engine/core/RefPtr.h"
#include "engine/scene/Sprite.h"
#include "src/frontend/ChoicesPopup.h"
#include "src/services/DownloadLinkImageGame.h"

// The pause menu over a level: home, replay and resume, the choices, and
// above them the more-games picture when the run's notices have one.
class PausePopup : public ChoicesPopup {
public:
    static PausePopup* create(DownloadLinkImageGame& notices);

    engine::Sprite* getMoreGameImage() const { return moreGameImage; }

protected:
    explicit PausePopup(DownloadLinkImageGame& runNotices) : notices(&runNotices) {}

    void build() override;
    void touchClaimed(const engine::Touch* touch) override;
    void showSession(const LevelSession& levels) override;

private:
    void placeMoreGameImage();
    bool isTouchOnMoreGameImage(const engine::Touch* touch) const;

    engine::RefPtr<DownloadLinkImageGame> notices;
    // The downloader owns it; the pause popup only borrows it as a child.
    engine::Sprite* moreGameImage = nullptr;
};
