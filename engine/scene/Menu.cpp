/*
 * Gathers menu items as ordinary children of a design-sized node, so their order and lifetime
 * follow the node tree.
 */
#include "engine/scene/Menu.h"

#include "engine/scene/Director.h"

namespace engine {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    return createdIfInitialised(menu, menu->initWithArray(items));
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Node::init()) return false;
    setContentSize(Director::getInstance().getDesignSize());
    for (MenuItem* item : items) addChild(item);
    return true;
}

std::vector<MenuItem*> Menu::getItems() const {
    std::vector<MenuItem*> items;
    for (Node* child : getChildren()) {
        // Children of other types may sit in the menu; the cast gives null for them and they are
        // left out.
        if (auto* item = dynamic_cast<MenuItem*>(child)) items.push_back(item);
    }
    return items;
}

}  // namespace engine
