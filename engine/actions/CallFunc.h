#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once. The function may stop actions, run new ones, take
// its own target out of the tree or release it.
class CallFunc : public ActionInstant {
public:
    using Callback = std::function<void()>;

    static CallFunc* create(Callback callback);

    void update(float t) override;

private:
    explicit CallFunc(Callback callback) : callback_(std::move(callback)) {}

    Callback callback_;
};

}  // namespace engine
