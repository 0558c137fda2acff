#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/services/DownloadLinkImageGame.h"

// The trace's notice events, told by comparing the remote-notice
// downloader with how it stood after the last frame: notice_link with the
// link as it arrived, notice_picture with the picture's size, and
// notice_update when the update switch says a newer version exists.
class NoticeEvents {
public:
    explicit NoticeEvents(const DownloadLinkImageGame& watched) : downloader_(watched) {}

    void startWatching();
    std::vector<nlohmann::ordered_json> eventsOf(int frame);

private:
    struct Seen {
        std::string link;
        bool picture = false;
        bool update = false;
    };
    Seen current() const;

    const DownloadLinkImageGame& downloader_;
    Seen seen_;
};
