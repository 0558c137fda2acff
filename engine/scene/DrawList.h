#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/DrawCommand.h"

namespace engine {

class Node;

// What one frame puts on screen, in drawing order. build() walks the visible
// tree (a hidden node hides its subtree): first the children with negative
// local z-order, then the node itself, then its other children, children in
// their local order. The commands are then sorted by global draw order,
// stably, so equal orders keep the order of the walk. Overlays go on top of
// everything after that.
//
// With a view set, a picture whose quad lies entirely outside it makes no
// command: a level is wider than the screen, and most of it is off screen.
//
// The list keeps its commands' storage between frames, so a rebuild mostly
// overwrites what the last frame left.
class DrawList {
public:
    // The part of the world that reaches the screen. Without one nothing is
    // left out.
    void setView(const Rect& view);
    void build(const Node& root);
    // Walks another tree after what the list holds; its commands are sorted
    // among themselves and drawn after everything already there.
    void append(const Node& root);
    void clear();
    // Lets the node draw itself and keeps only what of it can be seen.
    void addNode(const Node& node, const AffineTransform& nodeToWorld);

    // For Node::draw: a fresh command carrying the node's draw order,
    // transform, opacity and colour; the node fills in the rest.
    DrawCommand& addCommand(DrawCommand::Kind kind, const Node& node, const AffineTransform& nodeToWorld);
    // Drawn after every command of the walk, whatever its order (the fade of
    // a scene change).
    DrawCommand& addOverlay(DrawCommand::Kind kind);

    std::size_t size() const { return order_.size(); }
    // Commands made since the last clear(), those left out as unseen included.
    std::size_t getBuiltCount() const { return built_; }
    bool empty() const { return order_.empty(); }
    // The i-th command to draw.
    const DrawCommand& operator[](std::size_t i) const { return commands_[order_[i].index]; }

    // The visible nodes of the tree in the order they are drawn (plain nodes
    // included, as if each drew something): what "front-most" means for touch.
    static void nodesInDrawOrder(const Node& root, std::vector<const Node*>& out);
    // The pictures the nodes of the tree would draw, hidden ones included:
    // what a scene needs ready before it is first drawn.
    // Each picture says whether some node draws it premultiplied.
    static void picturesOf(const Node& root, std::map<std::string, bool>& out);

private:
    struct SortKey {
        float globalZOrder;
        std::uint32_t index;
    };

    DrawCommand& nextSlot();
    bool isUnseen(const DrawCommand& command) const;
    // Drops the unseen pictures among the commands from slot `first` on,
    // which are the last ones made.
    void dropUnseen(std::size_t first);
    // Sorts the commands from `first` on.
    void sortWalkedCommands(std::size_t first);

    std::vector<DrawCommand> commands_;
    std::size_t used_ = 0;
    std::vector<SortKey> order_;
    std::size_t built_ = 0;
    bool hasView_ = false;
    Rect view_;
};

}  // namespace engine
