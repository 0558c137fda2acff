#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/scene/Sprite.h"

// Fetches, once per run, the four small notice files kept on the game's
// server: the more-games link, the switch for the more-games picture, the
// picture itself and the update flag. Its owner configures it and starts
// it; an answer arriving after it is gone is dropped. Nothing is retried and
// nothing is stored on the device; a failed fetch leaves its result empty
// and nothing shows.
class DownloadLinkImageGame : public engine::Ref {
public:
    static constexpr std::size_t TEXT_BODY_CAP = std::size_t{64} * 1024;
    static constexpr std::size_t PICTURE_BODY_CAP = std::size_t{2} * 1024 * 1024;

    // Autoreleased and idle: nothing is fetched until start().
    static DownloadLinkImageGame* create();

    // The folder URL of the four files (see NoticeUrl), read when a fetch
    // starts. Empty, as it is until the owner sets it, turns fetching off:
    // every result stays empty. Headless runs and tests stay off the
    // network that way.
    void setBaseUrl(const std::string& base) { baseUrl = base; }
    const std::string& getBaseUrl() const { return baseUrl; }
    // What happens when the update switch says a newer version exists: the
    // app's front end shows its update screen. Nothing until it is set.
    void setOnNewerVersion(std::function<void()> handler) { onNewerVersion = std::move(handler); }

    // Makes the start-up fetches on the first call; later calls do nothing.
    void start();
    bool hasStarted() const { return started; }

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
    DownloadLinkImageGame() = default;
    ~DownloadLinkImageGame() override = default;

    using Handler = void (DownloadLinkImageGame::*)(engine::HttpClient*, const engine::HttpResponse&);

    void fetch(const char* fileName, std::size_t maxBodyBytes, Handler handler);
    static bool saysTrue(const engine::HttpResponse& response);

    std::string baseUrl;
    std::function<void()> onNewerVersion;
    bool started = false;
    std::string linkGame;
    engine::RefPtr<engine::Sprite> imageGame;
    bool newerVersion = false;
};
