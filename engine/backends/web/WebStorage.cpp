/*
 * Hands the storage work to the page's JavaScript, which gets the folder and a newline-separated
 * list of file names and answers with a number. The list is rebuilt from files_ at each call, so a
 * name added by keepAlso() is included from the next sync() on.
 */
#include "engine/backends/web/WebStorage.h"

#include "engine/backends/web/WebJavaScript.h"

namespace engine {

namespace {

constexpr int kRestoredFiles = 0;
constexpr int kNoStorage = 1;

}  // namespace

WebStorage::WebStorage(std::string folder, std::vector<std::string> files)
    : folder_(std::move(folder)), files_(std::move(files)) {}

WebStorage::Restored WebStorage::restore() {
    switch (bm_storage_restore(folder_.c_str(), joinedNames().c_str())) {
    case kRestoredFiles: return Restored::Files;
    case kNoStorage: return Restored::Unavailable;
    default: return Restored::Damaged;
    }
}

void WebStorage::sync() { bm_storage_sync(folder_.c_str(), joinedNames().c_str()); }

// A name already known is ignored, so the list holds no repeats from here.
void WebStorage::keepAlso(const std::string& file) {
    for (const std::string& known : files_) {
        if (known == file) return;
    }
    files_.push_back(file);
}

bool WebStorage::isAvailable() const { return bm_storage_is_lost() == 0; }

// Newlines go only between names: two files a and b give "a\nb".
std::string WebStorage::joinedNames() const {
    std::string names;
    for (const std::string& file : files_) {
        if (!names.empty()) names += '\n';
        names += file;
    }
    return names;
}

}  // namespace engine
