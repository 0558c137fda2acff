#pragma once

#include <string>
#include <vector>

#include "engine/bridge/PlatformPart.h"

namespace engine {

struct PlatformRequest {
    std::string name;
    ValueMap params;
};

// A platform part that only writes down what it was asked, for tests.
class RecordingPlatformPart : public PlatformPart {
public:
    void onRequest(const std::string& name, const ValueMap& params) override;

    const std::vector<PlatformRequest>& getRequests() const { return requests_; }
    // The request names in the order they arrived.
    std::vector<std::string> getRequestNames() const;
    void clearRequests() { requests_.clear(); }

private:
    std::vector<PlatformRequest> requests_;
};

}  // namespace engine
