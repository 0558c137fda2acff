/*
 * Makes a scene the size of the director's design screen, read when the scene is initialised.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new Scene();
    return createdIfInitialised(scene, scene->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getDesignSize());
    return true;
}

}  // namespace engine
