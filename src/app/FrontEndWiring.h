#pragma once

class LevelSession;

// Where the front end meets what reports to it: the popups and scenes it
// shows for the levels of a session, where each of its screens leads, and
// the update screen the notice downloader's news calls for. Once per run,
// before the first scene.
class FrontEndWiring {
public:
    static void connect(LevelSession& session);
};
