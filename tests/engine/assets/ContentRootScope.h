#pragma once

#include <string>

#include "engine/assets/FileUtils.h"

// Points the content root at a test folder and puts the old root back.
class ContentRootScope {
public:
    explicit ContentRootScope(const std::string& root) : saved_(engine::FileUtils::getInstance().getContentRoot()) {
        engine::FileUtils::getInstance().setContentRoot(root);
    }
    ~ContentRootScope() { engine::FileUtils::getInstance().setContentRoot(saved_); }
    ContentRootScope(const ContentRootScope&) = delete;
    ContentRootScope& operator=(const ContentRootScope&) = delete;

    const std::string& savedRoot() const { return saved_; }

private:
    std::string saved_;
};
