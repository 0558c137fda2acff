#pragma once

#include "engine/scene/Sprite.h"
#include "src/frontend/ChoicesPopup.h"

// The pause menu over a level: home, replay and resume, the choices, and
// above them the more-games picture when the downloader has one.
class PausePopup : public ChoicesPopup {
public:
    static PausePopup* create();

    engine::Sprite* getMoreGameImage() const { return moreGameImage; }

protected:
    PausePopup() = default;

    void build() override;
    void touchClaimed(const engine::Touch* touch) override;
    void showSession(const LevelSession& levels) override;

private:
    void placeMoreGameImage();
    bool isTouchOnMoreGameImage(const engine::Touch* touch) const;

    // The downloader owns it; the pause popup only borrows it as a child.
    engine::Sprite* moreGameImage = nullptr;
};
