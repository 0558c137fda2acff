/*
 * Watches the downloader through its getters and reports what changed since the last look. Each
 * eventsOf call stores the new state, which the next call compares against.
 */
#include "tools/blastmaze-sim/NoticeEvents.h"

using json = nlohmann::ordered_json;

void NoticeEvents::startWatching() { seen_ = current(); }

// Looking must not start the downloader: in a level run nothing else does.
NoticeEvents::Seen NoticeEvents::current() const {
    return {downloader_.getLinkGame(), downloader_.getImageGame() != nullptr, downloader_.hasNewerVersion()};
}

std::vector<json> NoticeEvents::eventsOf(int frame) {
    const Seen now = current();
    std::vector<json> events;
    if (now.link != seen_.link) events.push_back({{"frame", frame}, {"event", "notice_link"}, {"link", now.link}});
    // Only the step from no picture to a picture counts, so the pointer read below is not null.
    if (now.picture && !seen_.picture) {
        const engine::Size size = downloader_.getImageGame()->getContentSize();
        events.push_back({{"frame", frame}, {"event", "notice_picture"}, {"width", size.width}, {"height", size.height}});
    }
    if (now.update && !seen_.update) events.push_back({{"frame", frame}, {"event", "notice_update"}});
    seen_ = now;
    return events;
}
