/*
 * Lays menu items out in screen-sized pages of columns and rows and turns the pages by dragging
 * one container that holds them all. Layout fixes the item positions and pageCount, which the
 * footer and the level indicator read, so those are set up after it. A touch picks an item in
 * onTouchBegan, onTouchMoved drags the container, and onTouchEnded either turns a page or
 * activates the item. currentPage counts from 0 and decides where moveToCurrentPage brings the
 * container to rest.
 */
#include "src/controls/SlidingMenuGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/EaseBounceIn.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

// How far an end page may be pulled past its edge, as a share of the page.
constexpr float kPullLimitShare = 0.25f;
// Finger moves shorter than this are jitter, not a drag.
constexpr float kLeastMove = 2;
constexpr float kPageMoveSeconds = 0.3f;
// Added to the dot's scale, not multiplied: a dot at 0.5 is lit at 0.65.
constexpr float kLitDotGrowth = 0.15f;
// Backgrounds, menu and indicator are ordered against each other inside the page container. The
// item value applies inside the menu, and the label value among the grid's own children.
constexpr int kBackgroundZ = -1;
constexpr int kMenuZ = 0;
constexpr int kItemZ = 1;
constexpr int kIndicatorZ = 2;
constexpr int kPageLabelZ = 10;
constexpr float kIndicatorWidth = 20;
constexpr float kIndicatorFrameSeconds = 0.1f;

}  // namespace

SlidingMenuGrid* SlidingMenuGrid::created(SlidingMenuGrid* grid, bool initialised) {
    return createdIfInitialised(grid, initialised);
}

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(const std::vector<MenuItem*>& items, int cols, int rows,
                                                const Vec2& position, const Vec2& spacing) {
    return menuWithArray(items, cols, rows, position, spacing, false);
}

SlidingMenuGrid* SlidingMenuGrid::menuWithArray(const std::vector<MenuItem*>& items, int cols, int rows,
                                                const Vec2& position, const Vec2& spacing, bool vertical) {
    auto* grid = new SlidingMenuGrid();
    return created(grid, grid->initWithArray(items, cols, rows, position, spacing, vertical));
}

// Makes a grid without laying anything out: the items keep the positions they came with, and the
// page count has to come from setPageCountAndLayout.
SlidingMenuGrid* SlidingMenuGrid::menuWithArray(const std::vector<MenuItem*>& items) {
    auto* grid = new SlidingMenuGrid();
    return created(grid, grid->initWithOnlyArray(items));
}

SlidingMenuGrid::~SlidingMenuGrid() { removeTouchListener(); }

bool SlidingMenuGrid::holdItems(const std::vector<MenuItem*>& items, bool vertical) {
    if (!Layer::init()) return false;
    pageContainer = Node::create();
    // Container and menu both sit at (0, 0), so an item's position reads the same in the
    // container's space. The hit test and the level indicator rely on this.
    pageContainer->setPosition(0, 0);
    addChild(pageContainer);
    // A quarter of a page along the paging direction: 200 on a screen 800 wide.
    thresholdPageLimit = (vertical ? screenHeight : screenWidth) * kPullLimitShare;
    selectedItem = nullptr;
    itemMenu = Menu::create();
    itemMenu->setPosition(0, 0);
    pageContainer->addChild(itemMenu, kMenuZ);
    for (MenuItem* item : items) {
        // The order of this list decides an item's place in the grid, its level number and which
        // of two overlapping items is hit first.
        menuItems.emplace_back(item);
        itemMenu->addChild(item, kItemZ);
    }
    return true;
}

bool SlidingMenuGrid::initWithOnlyArray(const std::vector<MenuItem*>& items) { return holdItems(items, false); }

bool SlidingMenuGrid::initWithArray(const std::vector<MenuItem*>& items, int cols, int rows, const Vec2& position,
                                    const Vec2& spacing, bool vertical) {
    if (!holdItems(items, vertical)) return false;
    // Spacing and position have to be stored before the grid is built, as layOut reads them from
    // the fields.
    itemPadding = spacing;
    menuPosition = position;
    currentPage = 0;
    isMoving = false;
    rowCount = rows;
    verticalPaging = vertical;
    swipeDeadZone = 10;
    pageMoveFactor = 1;
    touchState = 0;
    if (vertical) {
        buildGridVertical(cols, rows);
    } else {
        buildGrid(cols, rows);
    }
    return true;
}

void SlidingMenuGrid::buildGrid(int cols, int rows) { layOut(cols, rows, false); }

void SlidingMenuGrid::buildGridVertical(int cols, int rows) { layOut(cols, rows, true); }

// Fills a row, then the next row, then the next page. Sideways pages lie one screen width apart to
// the right, vertical ones one screen height apart downwards. menuPosition.y is measured from the
// top: with a height of 480, a y of 100 and a spacing of 80, the rows stand at 380 and 300.
void SlidingMenuGrid::layOut(int cols, int rows, bool vertical) {
    const Vec2 origin = getPosition();
    int col = 0;
    int row = 0;
    int page = 0;
    for (const RefPtr<MenuItem>& item : menuItems) {
        const float x = origin.x + menuPosition.x + itemPadding.x * col + (vertical ? 0 : screenWidth * page);
        const float y = origin.y + (screenHeight - menuPosition.y) - itemPadding.y * row -
                        (vertical ? screenHeight * page : 0);
        item->setPosition(x, y);
        if (++col < cols) continue;
        col = 0;
        if (++row < rows) continue;
        row = 0;
        ++page;
    }
    // A partly filled page counts as well. With 3 columns and 2 rows, 7 items end at page 1,
    // column 1 and give 2 pages; 6 items end at page 1 with column and row 0 and give 1.
    const bool leftOver = col != 0 || row != 0;
    pageCount = page + (leftOver ? 1 : 0);
}

void SlidingMenuGrid::setPageCountAndLayout(int pages, const std::vector<Sprite*>& backgrounds) {
    pageCount = pages;
    for (std::size_t i = 0; i < backgrounds.size(); ++i) {
        // A missing picture leaves its page bare and keeps the rest in place.
        if (!backgrounds[i]) continue;
        // Centres each picture on its page: on a screen 800 wide, the one at index 2 goes to x
        // 2000. The items are not moved.
        backgrounds[i]->setPosition(screenWidth / 2 + screenWidth * static_cast<float>(i), screenHeight / 2);
        pageContainer->addChild(backgrounds[i], kBackgroundZ);
    }
}

void SlidingMenuGrid::setHorizontalFooter(const std::string& onFrame, const std::string& offFrame, float dotSize,
                                          float spacing, float y) {
    footerNode = Node::create();
    // A child of the grid and not of the container, so the dots stay still while the pages slide.
    addChild(footerNode);
    footerOnFrame = onFrame;
    footerOffFrame = offFrame;
    // Four pages with spacing 30 and dots of 16 make 106, which puts the footer at x 347 on a
    // screen 800 wide.
    footerWidth = static_cast<float>(pageCount - 1) * spacing + dotSize;
    for (int i = 0; i < pageCount; ++i) {
        Sprite* dot = Sprite::createWithSpriteFrameName(footerOffFrame);
        if (!dot) return;
        dot->setScale(dotSize / dot->getContentSize().width);
        dot->setPosition(static_cast<float>(i) * spacing, 0);
        footerNode->addChild(dot);
        footerDots.push_back(dot);
    }
    if (footerDots.empty()) return;
    // Kept so that a lit dot can return to its plain size when another page becomes current.
    footerDotScale = footerDots.front()->getScale();
    footerNode->setPosition((screenWidth - footerWidth) * 0.5f, y);
    setActivePageOnFooter();
}

void SlidingMenuGrid::setActivePageOnFooter() {
    // All dots are put out first, so the previous page needs no remembering. If the current page
    // has no dot, none is lit.
    for (Sprite* dot : footerDots) {
        dot->setSpriteFrame(footerOffFrame);
        dot->setScale(footerDotScale);
    }
    if (currentPage < 0 || currentPage >= static_cast<int>(footerDots.size())) return;
    footerDots[currentPage]->setSpriteFrame(footerOnFrame);
    footerDots[currentPage]->setScale(footerDotScale + kLitDotGrowth);
}

void SlidingMenuGrid::initCurrentLevelIndicator(const std::string& firstFrame, const std::string& frameBase,
                                                int frameCount, int level, float yOffset) {
    // Levels count from 1 in list order, hence the level - 1 below. A level outside the list
    // leaves the grid without an indicator.
    if (level < 1 || level > static_cast<int>(menuItems.size())) return;
    levelIndicator = Sprite::createWithSpriteFrameName(firstFrame);
    if (!levelIndicator) return;
    levelIndicator->setScale(kIndicatorWidth / levelIndicator->getContentSize().width);
    // With the anchor at the bottom middle, yOffset is the distance from the item's position to
    // the indicator's lower edge.
    levelIndicator->setAnchorPoint(Vec2(0.5f, 0));
    pageContainer->addChild(levelIndicator, kIndicatorZ);
    const Vec2 itemPosition = menuItems[level - 1]->getPosition();
    levelIndicator->setPosition(itemPosition.x, itemPosition.y + yOffset);

    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= frameCount; ++i) {
        char name[256];
        // Frame numbers start at 1: a base of "arrow" and a count of 3 ask for arrow1.png to
        // arrow3.png. A name longer than 255 characters is cut.
        std::snprintf(name, sizeof name, "%s%i%s", frameBase.c_str(), i, ".png");
        frames.push_back(SpriteFrameCache::getInstance().getSpriteFrameByName(name));
    }
    Animation* animation = Animation::create(frames, kIndicatorFrameSeconds);
    if (!animation) return;
    levelIndicatorAnimation = RepeatForever::create(Animate::create(animation));
    levelIndicator->runAction(levelIndicatorAnimation.get());
}

void SlidingMenuGrid::gotoPage(int page, bool animated) {
    // Callers count pages from 1. Zero and negative numbers go to the first page, and 9 of 4 pages
    // goes to index 3.
    currentPage = page >= 1 ? std::min(page, pageCount) - 1 : 0;
    moveToCurrentPage(animated);
}

void SlidingMenuGrid::moveToCurrentPage(bool animated) {
    if (animated) {
        pageContainer->runAction(
            EaseBounceIn::create(MoveTo::create(kPageMoveSeconds * pageMoveFactor, GetPositionOfCurrentPage())));
    } else {
        pageContainer->setPosition(GetPositionOfCurrentPage());
    }
    // The footer shows the new page at once, while an animated container is still on its way.
    if (footerNode) setActivePageOnFooter();
}

// The container moves against the layout: page 2 of sideways pages 800 wide needs x -1600, while
// vertical pages lie downwards and need a positive y. The other coordinate stays as it is.
Vec2 SlidingMenuGrid::pagePosition(int page) const {
    const Vec2& now = pageContainer->getPosition();
    if (verticalPaging) return Vec2(now.x, screenHeight * static_cast<float>(page));
    return Vec2(-screenWidth * static_cast<float>(page), now.y);
}

Vec2 SlidingMenuGrid::GetPositionOfCurrentPage() const { return pagePosition(currentPage); }

Vec2 SlidingMenuGrid::GetPositionOfCurrentPageWithOffset(float offset) const {
    Vec2 position = GetPositionOfCurrentPage();
    if (verticalPaging) {
        position.y += offset;
    } else {
        position.x += offset;
    }
    return position;
}

MenuItem* SlidingMenuGrid::GetItemWithinTouch(const Touch* touch) const {
    // Measured in the container's space, so the test holds however far the pages have been
    // dragged. Disabled items are found too; callers check isEnabled themselves.
    const Vec2 point = pageContainer->convertToNodeSpace(touch->getLocation());
    for (const RefPtr<MenuItem>& item : menuItems) {
        if (item->getBoundingBox().containsPoint(point)) return item.get();
    }
    return nullptr;
}

void SlidingMenuGrid::setPageLabel(int page, Node* label) {
    addChild(label, kPageLabelZ);
    const int index = page >= 1 ? std::min(page, pageCount) - 1 : 0;
    const Size size = label->getContentSize();
    // The height one row step below the last row: 480 high with a menu y of 100 and 2 rows of 80
    // gives 220.
    const float rowsBelow = (screenHeight - menuPosition.y) - itemPadding.y * static_cast<float>(rowCount);
    if (verticalPaging) {
        label->setPosition(menuPosition.x + size.width / 2,
                           rowsBelow - size.height / 2 - screenHeight * static_cast<float>(index));
    } else {
        label->setPosition(screenWidth / 2 + screenWidth * static_cast<float>(index) - size.width / 2,
                           rowsBelow - size.height / 2);
    }
}

void SlidingMenuGrid::onEnter() {
    Layer::onEnter();
    // Clears any earlier listener first, so that one grid never has two handling the same touch.
    removeTouchListener();
    touchListener = EventListenerTouchOneByOne::create();
    touchListener->setSwallowTouches(true);
    touchListener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    touchListener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    touchListener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    touchListener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    Director::getInstance().getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), priority);
}

void SlidingMenuGrid::onExit() {
    removeTouchListener();
    Layer::onExit();
}

void SlidingMenuGrid::removeTouchListener() {
    if (!touchListener) return;
    Director::getInstance().getEventDispatcher().removeEventListener(touchListener.get());
    // The pointer is cleared too, so entrance, exit and destructor can each call this without
    // removing a listener twice.
    touchListener.reset();
}

float SlidingMenuGrid::alongPagingAxis(const Vec2& point) const { return verticalPaging ? point.y : point.x; }

bool SlidingMenuGrid::onTouchBegan(Touch* touch) {
    touchStartPosition = convertToNodeSpace(touch->getLocation());
    lastTouchPosition = touchStartPosition;
    // While a touch is in progress, another finger does not change the picked item. Both paths
    // return true, so the listener claims and swallows each touch that reaches it.
    if (touchState == 1) return true;
    if (!isMoving) {
        selectedItem = GetItemWithinTouch(touch);
        if (selectedItem && selectedItem->isEnabled()) selectedItem->selected();
    }
    touchState = 1;
    return true;
}

void SlidingMenuGrid::onTouchMoved(Touch* touch) {
    // Once the finger is over no item, the pick is dropped, and coming back does not restore it.
    if (!GetItemWithinTouch(touch) && selectedItem) {
        if (selectedItem->isEnabled()) selectedItem->unselected();
        selectedItem = nullptr;
    }
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    touchCurrentPosition = point;
    // moveDistance is the whole way from the start of the touch, lastMoveDelta the way since the
    // last move that counted.
    moveDistance = alongPagingAxis(point) - alongPagingAxis(touchStartPosition);
    lastMoveDelta = alongPagingAxis(point) - alongPagingAxis(lastTouchPosition);
    // Returning before lastTouchPosition is updated lets slow moves add up: a first step of 1 is
    // ignored, a second makes 2 and counts.
    if (std::fabs(lastMoveDelta) < kLeastMove) return;
    lastTouchPosition = point;
    if (!mayFollowDrag()) return;
    // Placed from the page's resting position plus the whole distance, so repeated moves do not
    // build up an error.
    pageContainer->setPosition(GetPositionOfCurrentPageWithOffset(moveDistance));
    isMoving = true;
}

// For sideways pages a positive distance pulls towards the previous page. On the first page 800
// wide, a pull to the right is followed up to 200, and to the left without limit. Past the limit
// the container stays where it last was.
bool SlidingMenuGrid::mayFollowDrag() const {
    if (currentPage == 0) return moveDistance < thresholdPageLimit;
    if (currentPage == pageCount - 1) return moveDistance > -thresholdPageLimit;
    return true;
}

void SlidingMenuGrid::onTouchEnded(Touch*) {
    if (isMoving) {
        isMoving = false;
        // A drag within the dead zone of 10 still counts as a tap: after 6 the item is activated
        // and the page slides back, after 11 the page turns instead. A grid with one page treats
        // any drag as a tap.
        if (pageCount >= 2 && std::fabs(moveDistance) > swipeDeadZone) {
            turnPageAfterSwipe();
        } else {
            activateSelectedItem();
        }
        moveToCurrentPage(true);
        unselectEnabledItems();
    } else {
        activateSelectedItem();
    }
    touchState = 0;
}

void SlidingMenuGrid::turnPageAfterSwipe() {
    // Dragging left, or up with vertical pages, goes forward. One swipe turns at most one page,
    // and at either end currentPage stays, so the container slides back.
    const bool towardsNext = verticalPaging ? moveDistance > 0 : moveDistance <= 0;
    if (towardsNext && currentPage < pageCount - 1) {
        ++currentPage;
    } else if (!towardsNext && currentPage > 0) {
        --currentPage;
    }
}

void SlidingMenuGrid::activateSelectedItem() {
    if (!selectedItem || !selectedItem->isEnabled()) return;
    // The highlight is taken off before the item's action runs.
    selectedItem->unselected();
    selectedItem->activate();
}

void SlidingMenuGrid::onTouchCancelled(Touch*) {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
    touchState = 0;
    unselectEnabledItems();
    // A drag called off (the window losing focus, a fade) would otherwise
    // leave the pages between two of them, and the next tap would only
    // snap them back.
    if (!isMoving) return;
    isMoving = false;
    // currentPage has not changed during the drag, so this returns to the page where it began.
    moveToCurrentPage(true);
}

void SlidingMenuGrid::unselectEnabledItems() {
    for (const RefPtr<MenuItem>& item : menuItems) {
        if (item->isEnabled()) item->unselected();
    }
}
