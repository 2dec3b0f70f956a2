/*
 * Judges a level twice: from the data CConfig loads before it starts, and from the built layer's
 * nodes. Each check stops at the first problem it meets.
 */
#include "desktop/level_check.h"

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "game/HelloWorld.h"
#include "game/b2Separator.h"
#include "resources/CConfig.h"

namespace host {

std::string levelFileProblem(int level) {
    CConfig* config = CConfig::GetInstance();
    // Fills the shared CConfig, so the shape file's id and the outline read below are this level's
    // only after this call.
    config->OnLoadLevelData(0, level);
    const std::string file = engine::formatString("levels/Level_%d.json", config->m_iLevelJsonId);
    if (!engine::FileUtils::getInstance()->isFileExist(file)) return "its shape file " + file + " is missing";
    const std::vector<engine::Vec2>& outline = config->m_vDrawPoints;
    if (outline.size() < 3) return "its shape file " + file + " gives no outline (fewer than 3 points)";
    // Only the crossing bit refuses a level; other bits in the result are ignored.
    if (b2Separator::Validate(outline) & b2Separator::kEdgesCross)
        return "the outline of " + file + " crosses itself";
    return "";
}

std::string builtLevelProblem(const HelloWorld* layer) {
    for (const engine::Node* creature : layer->m_vAnimals) {
        // A node's position is relative to its parent, hence the parent does the conversion.
        const engine::Vec2 at = creature->getParent()->convertToWorldSpace(creature->getPosition());
        if (!layer->IsPointInsideShape(at, layer->m_vShapePoints))
            return engine::formatString("a creature of species %d starts off the plate, at (%.0f, %.0f)",
                                        HelloWorld::speciesOf(creature), at.x, at.y);
    }
    return "";
}

}  // namespace host
