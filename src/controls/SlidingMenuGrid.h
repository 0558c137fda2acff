#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/RefPtr.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

// The paged grid the player picks a level on. Items are laid out page by
// page, the pages follow a finger sideways (or up and down) and snap to the
// nearest page with a short bounce, footer dots show the page, and an
// animated marker sits over the current level. The grid takes every touch
// itself and activates the items; the engine menu only holds them.
class SlidingMenuGrid : public engine::Layer {
public:
    static SlidingMenuGrid* menuWithArray(const std::vector<engine::MenuItem*>& items, int cols, int rows,
                                          const engine::Vec2& position, const engine::Vec2& spacing);
    static SlidingMenuGrid* menuWithArray(const std::vector<engine::MenuItem*>& items, int cols, int rows,
                                          const engine::Vec2& position, const engine::Vec2& spacing,
                                          bool vertical);
    // Holds the items without laying them out.
    static SlidingMenuGrid* menuWithArray(const std::vector<engine::MenuItem*>& items);

    bool initWithArray(const std::vector<engine::MenuItem*>& items, int cols, int rows, const engine::Vec2& position,
                       const engine::Vec2& spacing, bool vertical);
    bool initWithOnlyArray(const std::vector<engine::MenuItem*>& items);

    void buildGrid(int cols, int rows);
    void buildGridVertical(int cols, int rows);
    void setPageCountAndLayout(int pages, const std::vector<engine::Sprite*>& backgrounds);
    void setHorizontalFooter(const std::string& onFrame, const std::string& offFrame, float dotSize, float spacing,
                             float y);
    void setActivePageOnFooter();
    void initCurrentLevelIndicator(const std::string& firstFrame, const std::string& frameBase, int frameCount,
                                   int level, float yOffset);
    // Pages count from 1 here; past the last page shows the last.
    void gotoPage(int page, bool animated);
    void moveToCurrentPage(bool animated);
    engine::Vec2 GetPositionOfCurrentPage() const;
    engine::Vec2 GetPositionOfCurrentPageWithOffset(float offset) const;
    engine::MenuItem* GetItemWithinTouch(const engine::Touch* touch) const;
    void setPageLabel(int page, engine::Node* label);

    void setThresholdPageLimit(float value) { thresholdPageLimit = value; }
    void SetSwipeDeadZone(float value) { swipeDeadZone = value; }
    float GetSwipeDeadZone() const { return swipeDeadZone; }
    void SetVerticalPaging(bool flag) { verticalPaging = flag; }
    bool IsVerticallyPaged() const { return verticalPaging; }

    int getCurrentPage() const { return currentPage; }
    int getPageCount() const { return pageCount; }
    engine::Node* getPageContainer() const { return pageContainer; }
    const std::vector<engine::Sprite*>& getFooterDots() const { return footerDots; }
    float getFooterDotScale() const { return footerDotScale; }
    engine::Node* getFooterNode() const { return footerNode; }
    engine::Sprite* getLevelIndicator() const { return levelIndicator; }

    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

protected:
    SlidingMenuGrid() = default;
    ~SlidingMenuGrid() override;

private:
    static SlidingMenuGrid* created(SlidingMenuGrid* grid, bool initialised);
    bool holdItems(const std::vector<engine::MenuItem*>& items, bool vertical);
    void layOut(int cols, int rows, bool vertical);
    // Along the paging axis: x sideways, y when paging vertically.
    float alongPagingAxis(const engine::Vec2& point) const;
    engine::Vec2 pagePosition(int page) const;
    bool mayFollowDrag() const;
    void turnPageAfterSwipe();
    void activateSelectedItem();
    void unselectEnabledItems();
    void removeTouchListener();

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    int touchState = 0;
    std::vector<engine::RefPtr<engine::MenuItem>> menuItems;
    engine::Vec2 itemPadding;
    engine::Vec2 menuPosition;
    engine::Vec2 touchStartPosition;
    engine::Vec2 touchCurrentPosition;
    engine::Menu* itemMenu = nullptr;
    engine::MenuItem* selectedItem = nullptr;
    bool isMoving = false;
    bool verticalPaging = false;
    int rowCount = 0;
    int pageCount = 0;
    int currentPage = 0;
    int priority = -1000;
    float thresholdPageLimit = 0;
    float moveDistance = 0;
    float swipeDeadZone = 10;
    float pageMoveFactor = 1;
    std::string footerOnFrame;
    std::string footerOffFrame;
    std::vector<engine::Sprite*> footerDots;
    engine::Vec2 lastTouchPosition;
    engine::Node* footerNode = nullptr;
    engine::Node* pageContainer = nullptr;
    engine::RefPtr<engine::Action> levelIndicatorAnimation;
    engine::Sprite* levelIndicator = nullptr;
    float lastMoveDelta = 0;
    float screenHeight = 480;
    float screenWidth = 800;
    float footerWidth = 0;
    float footerDotScale = 1;
};
