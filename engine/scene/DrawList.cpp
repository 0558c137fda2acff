/*
 * Turns a node tree into draw commands and puts them in drawing order. The commands sit in
 * reusable slots, and a separate array of small sort keys says in which order to read them. A walk
 * of the visible tree fills slots, the unseen pictures of each node are dropped right after it has
 * drawn, and the sort then moves keys only. Dropping must come before sorting, because it relies
 * on keys and slots still lying in the same order.
 */
#include "engine/scene/DrawList.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

class VisibleNodeVisitor {
public:
    virtual void visit(const Node& node, const AffineTransform& nodeToWorld) = 0;

protected:
    // Protected and not virtual: a visitor cannot be deleted through this base, so no virtual
    // destructor is needed.
    ~VisibleNodeVisitor() = default;
};

void walkVisible(const Node& node, const AffineTransform& parentToWorld, VisibleNodeVisitor& visitor) {
    if (!node.isVisible()) return;
    const AffineTransform nodeToWorld = parentToWorld.multiply(node.getNodeToParentTransform());
    const std::vector<Node*>& children = node.getChildren();
    std::size_t i = 0;
    // Relies on the children being sorted by local z-order, since it stops at the first one that
    // is not negative. With orders -2, -1, 0, 3 it walks two children, then the node is visited,
    // and the second loop carries on from the same index.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) walkVisible(*children[i], nodeToWorld, visitor);
    visitor.visit(node, nodeToWorld);
    for (; i < children.size(); ++i) walkVisible(*children[i], nodeToWorld, visitor);
}

class Drawer final : public VisibleNodeVisitor {
public:
    explicit Drawer(DrawList& list) : list_(list) {}
    void visit(const Node& node, const AffineTransform& nodeToWorld) override { list_.addNode(node, nodeToWorld); }

private:
    DrawList& list_;
};

class Collector final : public VisibleNodeVisitor {
public:
    struct Visited {
        const Node* node;
        float globalZOrder;
    };
    void visit(const Node& node, const AffineTransform&) override { visited.push_back({&node, node.getGlobalZOrder()}); }

    std::vector<Visited> visited;
};

// Unlike walkVisible it does not ask isVisible(), so hidden subtrees are gathered too. Drawing
// order is ignored here.
void addPicturesOfTree(const Node& node, const AffineTransform& parentToWorld, DrawList& list) {
    const AffineTransform nodeToWorld = parentToWorld.multiply(node.getNodeToParentTransform());
    node.addPicturesTo(list, nodeToWorld);
    for (const Node* child : node.getChildren()) addPicturesOfTree(*child, nodeToWorld, list);
}

// NaN would break the ordering the sort relies on; it draws as order 0.
float sortableOrder(float globalZOrder) { return globalZOrder == globalZOrder ? globalZOrder : 0; }

}  // namespace

void DrawList::setView(const Rect& view) {
    view_ = view;
    hasView_ = true;
}

void DrawList::build(const Node& root) {
    clear();
    append(root);
}

void DrawList::append(const Node& root) {
    // Remembering where this tree starts keeps the sort off earlier commands, so a tree appended
    // later is drawn on top even if its global orders are lower.
    const std::size_t first = order_.size();
    Drawer drawer(*this);
    walkVisible(root, AffineTransform::identity(), drawer);
    sortWalkedCommands(first);
}

void DrawList::clear() {
    // The slots themselves stay in commands_ for nextSlot() to reuse. The view also stays set.
    used_ = 0;
    built_ = 0;
    order_.clear();
}

void DrawList::addNode(const Node& node, const AffineTransform& nodeToWorld) {
    const std::size_t first = used_;
    node.draw(*this, nodeToWorld);
    if (hasView_) dropUnseen(first);
}

bool DrawList::isUnseen(const DrawCommand& command) const {
    // Only pictures are tested; text, progress bars and fades are kept wherever they lie.
    return command.kind == DrawCommand::Kind::Picture && !view_.intersectsRect(command.getScreenRect());
}

void DrawList::dropUnseen(std::size_t first) {
    // The slots from `first` are the last of the walk, and so are their sort
    // keys, in the same order.
    const std::size_t made = used_ - first;
    const std::size_t firstKey = order_.size() - made;
    std::size_t kept = 0;
    // Closes the gaps in place. If slots 5, 6 and 7 were made and 6 is unseen, 5 stays, 7 is
    // swapped into 6 with its key now pointing at 6, and used_ ends at 7.
    for (std::size_t i = 0; i < made; ++i) {
        const std::size_t slot = first + i;
        if (isUnseen(commands_[slot])) continue;
        const std::size_t to = first + kept;
        // Swapped, not copied, so the strings keep their storage.
        if (slot != to) std::swap(commands_[to], commands_[slot]);
        order_[firstKey + kept] = {order_[firstKey + i].globalZOrder, static_cast<std::uint32_t>(to)};
        ++kept;
    }
    order_.resize(firstKey + kept);
    used_ = first + kept;
}

DrawCommand& DrawList::addCommand(DrawCommand::Kind kind, const Node& node, const AffineTransform& nodeToWorld) {
    DrawCommand& command = nextSlot();
    command.kind = kind;
    command.node = &node;
    command.globalZOrder = node.getGlobalZOrder();
    // The key just pushed by nextSlot() belongs to this command. Only the key gets the cleaned
    // order; the command keeps the node's own value.
    order_.back().globalZOrder = sortableOrder(command.globalZOrder);
    command.transform = nodeToWorld;
    command.opacity = node.getOpacity();
    command.color = node.getColor();
    return command;
}

// Call it after build() or append(): its key lands behind the sorted ones and is not sorted again.
DrawCommand& DrawList::addOverlay(DrawCommand::Kind kind) {
    DrawCommand& command = nextSlot();
    command.kind = kind;
    return command;
}

DrawCommand& DrawList::nextSlot() {
    // Growing may move all the slots, so a reference to an earlier command must not be used once
    // another has been added.
    if (used_ == commands_.size()) commands_.emplace_back();
    DrawCommand& command = commands_[used_];
    command.reset();
    order_.push_back({0, static_cast<std::uint32_t>(used_)});
    ++used_;
    ++built_;
    return command;
}

void DrawList::sortWalkedCommands(std::size_t first) {
    const auto before = [](const SortKey& a, const SortKey& b) { return a.globalZOrder < b.globalZOrder; };
    const auto begin = order_.begin() + static_cast<std::ptrdiff_t>(first);
    // Trees whose nodes share one global order are already sorted and skip the sort.
    if (!std::is_sorted(begin, order_.end(), before)) std::stable_sort(begin, order_.end(), before);
}

void DrawList::picturesOf(const Node& root, std::map<std::string, bool>& out) {
    // A fresh list has no view, and nothing is culled from it.
    DrawList everything;
    addPicturesOfTree(root, AffineTransform::identity(), everything);
    for (std::size_t i = 0; i < everything.size(); ++i) {
        const DrawCommand& command = everything[i];
        const bool picture =
            command.kind == DrawCommand::Kind::Picture || command.kind == DrawCommand::Kind::ProgressBar;
        if (!picture || command.texture.empty()) continue;
        // A new entry starts as false, and one premultiplied use makes it true for good, whichever
        // node comes first.
        out[command.texture] |= command.blend == BlendMode::Premultiplied;
    }
}

void DrawList::nodesInDrawOrder(const Node& root, std::vector<const Node*>& out) {
    Collector collector;
    // Uses the same walk and the same order rule as append(), so the last node in the result is
    // the front-most.
    walkVisible(root, AffineTransform::identity(), collector);
    std::stable_sort(collector.visited.begin(), collector.visited.end(),
                     [](const Collector::Visited& a, const Collector::Visited& b) {
                         return sortableOrder(a.globalZOrder) < sortableOrder(b.globalZOrder);
                     });
    out.clear();
    for (const Collector::Visited& visited : collector.visited) out.push_back(visited.node);
}

}  // namespace engine
