/*
 * Names the sprite sheets and sounds to preload and loads them in two steps. Both steps pass their
 * list to loadSheets, which registers the frames of each sheet and has the Director keep the
 * pictures of the shared ones ready. A sheet that fails is noted and the rest still load, so
 * callers get a list of failures and not a single yes or no. The lists are built on first use and
 * shared after that.
 */
#include "src/frontend/GameAssetLoader.h"

#include <set>

#include "engine/assets/SpriteFrameCache.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kOrdinaryEnemyKinds = 20;
constexpr int kBossKinds = 5;
// Matched at the very start of a sheet's name: Enemy7.plist and EnemyBoss1_Bullet.plist count as
// belonging to an area, Bomb.plist does not.
constexpr const char* kEnemySheetPrefix = "Enemy";
// Starts with the enemy prefix too, so isUsedEverywhere has to name it as an exception to have it
// kept ready.
constexpr const char* kDyingSheet = "EnemyDying.plist";
// Only ever drawn premultiplied (the blasts and the floor tiles): a renderer
// that cannot blend so makes their straight copies from the start.
const std::set<std::string> kPremultipliedSheets = {"Explossion.plist", "Layout_BgTile.plist"};

// Gives 24 sheets: four shared ones, then Enemy1 to Enemy20. Sheet numbers start at 1, unlike the
// kind numbers, which start at 0.
std::vector<std::string> makeFirstStepSheets() {
    std::vector<std::string> sheets = {"BomberPlayer.plist", "Bomb.plist", "DoorAndRip.plist", "Explossion.plist"};
    for (int kind = 1; kind <= kOrdinaryEnemyKinds; ++kind) sheets.push_back("Enemy" + std::to_string(kind) + ".plist");
    return sheets;
}

// Gives 16 sheets: a body and a bullet sheet for each of the five bosses, then six shared ones.
std::vector<std::string> makeSecondStepSheets() {
    std::vector<std::string> sheets;
    for (int boss = 1; boss <= kBossKinds; ++boss) {
        const std::string name = "EnemyBoss" + std::to_string(boss);
        sheets.push_back(name + ".plist");
        sheets.push_back(name + "_Bullet.plist");
    }
    for (const char* sheet : {"EnemyDying.plist", "GameUI.plist", "Layout_BgTile.plist", "Layout_Tile.plist",
                              "PlayerPowerUp.plist", "GameStore.plist"}) {
        sheets.push_back(sheet);
    }
    return sheets;
}

// The sheets of enemies and bosses belong to the areas that have them: a
// level readies those it uses as it enters, and they go when it is over. The
// rest every level draws, so the loading screen readies them for good.
bool isUsedEverywhere(const std::string& sheet) { return sheet.rfind(kEnemySheetPrefix, 0) != 0 || sheet == kDyingSheet; }

}  // namespace

// The static local is filled on the first call, so the returned reference stays valid and later
// calls cost nothing.
const std::vector<std::string>& GameAssetLoader::firstStepSheets() {
    static const std::vector<std::string> sheets = makeFirstStepSheets();
    return sheets;
}

const std::vector<std::string>& GameAssetLoader::secondStepSheets() {
    static const std::vector<std::string> sheets = makeSecondStepSheets();
    return sheets;
}

const std::vector<std::string>& GameAssetLoader::preloadedEffects() {
    static const std::vector<std::string> effects = {"Audio/put_boom.wav", "Audio/bomb_explode.wav",
                                                     "Audio/eat_item.wav", "Audio/move.wav", "Audio/click.wav"};
    return effects;
}

// An empty result means that the whole list loaded.
std::vector<std::string> GameAssetLoader::loadSheets(const std::vector<std::string>& sheets) {
    std::vector<std::string> failed;
    SpriteFrameCache& cache = SpriteFrameCache::getInstance();
    for (const std::string& sheet : sheets) {
        // Enemy and boss sheets that load still get their frames registered here; they merely skip
        // the step that keeps the picture ready.
        if (!cache.addSpriteFramesWithFile(sheet)) {
            failed.push_back(sheet);
        } else if (isUsedEverywhere(sheet)) {
            // The texture file is asked of the cache, which knows it only after the sheet has been
            // added. The second argument is true for the two sheets drawn premultiplied.
            Director::getInstance().keepPictureReady(cache.getTextureFileOf(sheet),
                                                     kPremultipliedSheets.count(sheet) != 0);
        }
    }
    return failed;
}

std::vector<std::string> GameAssetLoader::loadFirstStep() { return loadSheets(firstStepSheets()); }

std::vector<std::string> GameAssetLoader::loadSecondStep() {
    std::vector<std::string> failed = loadSheets(secondStepSheets());
    // Sounds are preloaded after the sheets, and the returned list says nothing about them.
    for (const std::string& effect : preloadedEffects()) AudioEngine::getInstance().preloadEffect(effect);
    return failed;
}

// First-step failures come before second-step ones, which keeps the loading order.
std::vector<std::string> GameAssetLoader::loadEverything() {
    std::vector<std::string> failed = loadFirstStep();
    for (const std::string& sheet : loadSecondStep()) failed.push_back(sheet);
    return failed;
}

// One frame stands for the whole set: if it is missing, both steps run in full before this
// returns, not just the sheet that holds it.
void GameAssetLoader::loadSheetsLacking(const char* frameName) {
    if (!SpriteFrameCache::getInstance().getSpriteFrameByName(frameName)) loadEverything();
}
