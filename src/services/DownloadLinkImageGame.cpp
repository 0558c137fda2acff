/*
 * Downloads the notice files and keeps what they say. start() sends three requests that do not
 * wait for each other: the link, the update flag and the picture switch. The picture itself is
 * asked for only after its switch has answered "true". Requests go through fetch(), which ties the
 * answer to one member handler, and the handlers fill the fields that the getters read.
 */
#include "src/services/DownloadLinkImageGame.h"

#include <string>

#include "engine/assets/ImageInfo.h"
#include "engine/backends/PictureDecoder.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Texture.h"
#include "src/services/NoticeUrl.h"

using namespace engine;

namespace {

constexpr const char* kLinkFile = "LinkGame.txt";
constexpr const char* kUpdateFile = "checkUpdateGame.txt";
constexpr const char* kEnableFile = "EnableDownload.txt";
constexpr const char* kImageFile = "Image_Game.jpg";
// Byte for byte and no longer: a line break after it means off.
constexpr const char* kOn = "true";
// The picture is shown small in the pause popup. A header claiming more
// would have the decoder spend seconds and gigabytes on a download of a few
// kilobytes, so it is turned away before anything is decoded.
constexpr float kLargestPictureSide = 2048;

// Both limits are inclusive: 2048 x 2048 passes, 2049 x 10 does not. On refusal `error` carries
// the reason to the log line in onImageDownLoaded().
bool isModestPicture(const unsigned char* bytes, std::size_t size, std::string& error) {
    Size pixels;
    if (!ImageInfo::readSizeFromMemory(bytes, size, pixels, error)) return false;
    if (pixels.width <= kLargestPictureSide && pixels.height <= kLargestPictureSide) return true;
    error = "it claims " + std::to_string(static_cast<long>(pixels.width)) + " x " +
            std::to_string(static_cast<long>(pixels.height)) + " pixels";
    return false;
}

}  // namespace

DownloadLinkImageGame* DownloadLinkImageGame::create() {
    auto* downloader = new DownloadLinkImageGame();
    downloader->autorelease();
    return downloader;
}

void DownloadLinkImageGame::start() {
    if (started) return;
    // Stays set even if the fetches fail, so the base URL has to be in place before the first
    // call. With an empty URL that call fetches nothing, and later ones return at once.
    started = true;
    initDownloadFileTxt();
    initCheckUpdateGame();
    initCheckEnableDownload();
}

void DownloadLinkImageGame::initDownloadFileTxt() {
    fetch(kLinkFile, TEXT_BODY_CAP, &DownloadLinkImageGame::onFileTxtDownLoaded);
}

void DownloadLinkImageGame::initCheckUpdateGame() {
    fetch(kUpdateFile, TEXT_BODY_CAP, &DownloadLinkImageGame::onFileTxtUpdateGame);
}

void DownloadLinkImageGame::initCheckEnableDownload() {
    fetch(kEnableFile, TEXT_BODY_CAP, &DownloadLinkImageGame::onFileTxtCheckEnableDownload);
}

void DownloadLinkImageGame::initDownloadImage() {
    fetch(kImageFile, PICTURE_BODY_CAP, &DownloadLinkImageGame::onImageDownLoaded);
}

void DownloadLinkImageGame::fetch(const char* fileName, std::size_t maxBodyBytes, Handler handler) {
    if (baseUrl.empty()) return;
    HttpRequest request;
    request.url = NoticeUrl::fileUrl(baseUrl, fileName);
    request.maxBodyBytes = maxBodyBytes;
    // The lambda holds a plain `this`, so it relies on the client dropping the answer once the
    // object given as second argument is gone.
    HttpClient::getInstance().get(request, this, [this, handler](HttpClient* client, const HttpResponse& response) {
        (this->*handler)(client, response);
    });
}

bool DownloadLinkImageGame::saysTrue(const HttpResponse& response) {
    // A failed request counts as off, whatever its body holds.
    return response.succeeded && response.bodyText() == kOn;
}

void DownloadLinkImageGame::onFileTxtDownLoaded(HttpClient*, const HttpResponse& response) {
    // The first link that is not empty wins. An empty body leaves the field empty, so a later
    // answer could still fill it.
    if (!linkGame.empty() || !response.succeeded) return;
    linkGame = response.bodyText();
}

void DownloadLinkImageGame::onFileTxtCheckEnableDownload(HttpClient*, const HttpResponse& response) {
    if (!saysTrue(response)) return;
    initDownloadImage();
}

void DownloadLinkImageGame::onImageDownLoaded(HttpClient*, const HttpResponse& response) {
    // A picture already kept is not replaced, because borrowers may hold the pointer from
    // getImageGame() and the RefPtr would let the old sprite go.
    if (imageGame || !response.succeeded) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(response.body.data());
    std::string error;
    Texture* texture = nullptr;
    // The size check has to come before the decoder sees the bytes. The first check that fails
    // ends the chain, so `texture` stays null and `error` tells of that failure.
    if (isModestPicture(bytes, response.body.size(), error) &&
        PictureDecoder::current().decodes(bytes, response.body.size(), error)) {
        texture = Texture::createWithData(bytes, response.body.size(), error);
    }
    if (!texture) {
        Log::warning("more-games picture from " + response.url + " left out: " + error);
        return;
    }
    imageGame = Sprite::createWithTexture(texture);
}

void DownloadLinkImageGame::onFileTxtUpdateGame(HttpClient*, const HttpResponse& response) {
    if (!saysTrue(response)) return;
    // Set before the handler runs, so hasNewerVersion() is already true inside it, and the news is
    // kept when no handler is set.
    newerVersion = true;
    if (onNewerVersion) onNewerVersion();
}
