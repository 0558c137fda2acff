#pragma once

#include <vector>

#include "engine/scene/MenuItem.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that holds menu items. It sits at the origin of its parent with its
// lower-left corner as anchor, so its items' positions are in the parent's
// space. It does no touch handling: the screens that use menus drive their
// items themselves.
class Menu : public Node {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);

    // The items among the children, in child order.
    std::vector<MenuItem*> getItems() const;

protected:
    Menu() = default;
};

}  // namespace engine
