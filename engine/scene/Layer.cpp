/*
 * Builds a node whose content size is copied from the Director's design size once, during init().
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new Layer();
    return createdIfInitialised(layer, layer->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getDesignSize());
    return true;
}

}  // namespace engine
