#pragma once

#include "src/frontend/PopupType.h"

class LevelSession;
class PopupGame;

// Makes the popup variant of a type, for callers that choose a popup by its
// type; its ways out act on the levels of `session`.
class PopupFactory {
public:
    static PopupGame* create(typePopupGame type, LevelSession& session);
};
