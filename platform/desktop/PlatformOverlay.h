#pragma once

#include <set>

#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"

namespace desktop {

class OverlayPanel;

// The root of what the platform part shows, set as the director's overlay so
// that it draws over every game layer whatever scene runs. Its panels stack,
// the newest on top; while any is open the overlay claims and swallows every
// touch before the game's listeners see it, and hands touches and keys to
// the top panel only. Taken off the screen, it closes every panel.
class PlatformOverlay : public engine::Node {
public:
    // Ahead of every listener of the game: its popups and notices go down
    // to -4001.
    static constexpr int kListenerPriority = -10000;

    static PlatformOverlay* create();

    void showPanel(OverlayPanel* panel, int tag);
    // The open panel with the tag, or null.
    OverlayPanel* getPanel(int tag) const;

    void onEnter() override;
    void onExit() override;

protected:
    PlatformOverlay() = default;

private:
    bool initListeners();
    OverlayPanel* topPanel() const;

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener_;
    engine::RefPtr<engine::EventListenerKeyboard> keyListener_;
    // Keys pressed while a panel was open: their releases stay with the
    // overlay too, so the back key that closes a card does not go on to
    // pause the level underneath.
    std::set<engine::KeyCode> keysTaken_;
};

}  // namespace desktop
