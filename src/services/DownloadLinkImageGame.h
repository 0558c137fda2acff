#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"

// Fetches, once per run, the four small notice files kept on the game's
// server: the more-games link, the switch for the more-games picture, the
// picture itself and the update flag. A process-wide singleton that lives
// until the process ends. Nothing is retried and nothing is stored on the
// device; a failed fetch leaves its result empty and nothing shows.
class DownloadLinkImageGame : public engine::Ref {
public:
    static constexpr std::size_t TEXT_BODY_CAP = std::size_t{64} * 1024;
    static constexpr std::size_t PICTURE_BODY_CAP = std::size_t{2} * 1024 * 1024;

    // Creates the downloader, and so starts its fetches, on the first call.
    static DownloadLinkImageGame* getInstance();
    static bool hasInstance() { return instance != nullptr; }
    // A downloader of its own, autoreleased, its start-up fetches made.
    static DownloadLinkImageGame* create();

    // The folder URL of the four files (see NoticeUrl), read when a fetch
    // starts. Empty, as it is until the app sets it, turns fetching off:
    // every result stays empty. Headless runs and tests stay off the
    // network that way.
    static void setBaseUrl(const std::string& base);
    static const std::string& getBaseUrl();
    // What happens when the update switch says a newer version exists: the
    // app's front end shows its update screen. Nothing until it is set.
    static void setOnNewerVersion(std::function<void()> handler);

    void initDownloadFileTxt();
    void initCheckUpdateGame();
    void initCheckEnableDownload();
    void initDownloadImage();

    void onFileTxtDownLoaded(engine::HttpClient* client, const engine::HttpResponse& response);
    void onFileTxtUpdateGame(engine::HttpClient* client, const engine::HttpResponse& response);
    void onFileTxtCheckEnableDownload(engine::HttpClient* client, const engine::HttpResponse& response);
    void onImageDownLoaded(engine::HttpClient* client, const engine::HttpResponse& response);

    // A copy of the more-games link; empty until it has arrived.
    std::string getLinkGame() const { return linkGame; }
    // The more-games picture, owned by the downloader, or null. Borrowers
    // add it to a parent of theirs (taking it from its old parent first) and
    // never release it.
    engine::Sprite* getImageGame() const { return imageGame.get(); }
    // Whether the update switch has said a newer version exists.
    bool hasNewerVersion() const { return newerVersion; }

private:
    using Handler = void (DownloadLinkImageGame::*)(engine::HttpClient*, const engine::HttpResponse&);

    DownloadLinkImageGame() = default;
    ~DownloadLinkImageGame() override = default;

    void fetch(const char* fileName, std::size_t maxBodyBytes, Handler handler);
    static bool saysTrue(const engine::HttpResponse& response);

    static DownloadLinkImageGame* instance;

    std::string linkGame;
    engine::RefPtr<engine::Sprite> imageGame;
    bool newerVersion = false;
};
