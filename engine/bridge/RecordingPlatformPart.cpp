/*
 * Appends a copy of each request to a list in arrival order and sends no answer, so callbacks on
 * the bridge stay silent.
 */
#include "engine/bridge/RecordingPlatformPart.h"

namespace engine {

void RecordingPlatformPart::onRequest(const std::string& name, const ValueMap& params) {
    requests_.push_back(PlatformRequest{name, params});
}

std::vector<std::string> RecordingPlatformPart::getRequestNames() const {
    std::vector<std::string> names;
    names.reserve(requests_.size());
    for (const PlatformRequest& request : requests_) names.push_back(request.name);
    return names;
}

}  // namespace engine
