// The shape file of the level being started ("levels/Level_%d.json"): canvas size, plate outline,
// steel segments, creature start points, decorations and 3D steel plates. Every shape member is
// cleared first, so a file that is missing or broken leaves no trace of the previous level; items
// that are not points are skipped with a log line, never read out of range.
#include <rapidjson/document.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/file_utils.h"
#include "resources/CConfig.h"

using namespace engine;

namespace {

const char* const kBadItem = "err--------------";
constexpr int kColJsonId = 1;
constexpr int kPlateCorners = 4;
// The design area, about whose centre the start points are fitted to the visible area.
const Vec2 kDesignCentre(320, 480);

// Far beyond any canvas (the shipped levels stay within 960), and small enough that the area of a
// plate, which the game keeps in whole units, fits an int.
constexpr int kLargestCoordinate = 16384;

// A point is an array of at least two integers of at most kLargestCoordinate either way: x is the
// first, y the last.
bool readPoint(const rapidjson::Value& item, Vec2& point) {
    if (!item.IsArray() || item.Size() < 2) return false;
    for (const rapidjson::Value& number : item.GetArray()) {
        if (!number.IsInt() || number.GetInt() < -kLargestCoordinate || number.GetInt() > kLargestCoordinate)
            return false;
    }
    point = Vec2(static_cast<float>(item[0].GetInt()), static_cast<float>(item[item.Size() - 1].GetInt()));
    return true;
}

// The array under `key`, or null when the key is absent or holds something else.
const rapidjson::Value* arrayMember(const rapidjson::Document& document, const char* key) {
    const auto found = document.FindMember(key);
    if (found == document.MemberEnd() || !found->value.IsArray()) return nullptr;
    return &found->value;
}

std::vector<Vec2> readPoints(const rapidjson::Document& document, const char* key) {
    std::vector<Vec2> points;
    const rapidjson::Value* items = arrayMember(document, key);
    if (!items) return points;
    for (const rapidjson::Value& item : items->GetArray()) {
        Vec2 point;
        if (readPoint(item, point)) {
            points.push_back(point);
        } else {
            log("%s", kBadItem);
        }
    }
    return points;
}

std::vector<int> readIntegers(const rapidjson::Document& document, const char* key) {
    std::vector<int> numbers;
    const rapidjson::Value* items = arrayMember(document, key);
    if (!items) return numbers;
    for (const rapidjson::Value& item : items->GetArray()) {
        if (item.IsInt()) {
            numbers.push_back(item.GetInt());
        } else {
            log("%s", kBadItem);
        }
    }
    return numbers;
}

// Four corners per plate, in file order; reading stops at a group with a bad item or at a last,
// incomplete group.
std::vector<RectPos> readPlates(const rapidjson::Document& document, const char* key) {
    std::vector<RectPos> plates;
    const rapidjson::Value* items = arrayMember(document, key);
    if (!items) return plates;
    for (rapidjson::SizeType first = 0; first + kPlateCorners <= items->Size(); first += kPlateCorners) {
        RectPos plate;
        for (int corner = 0; corner < kPlateCorners; ++corner) {
            if (!readPoint((*items)[first + static_cast<rapidjson::SizeType>(corner)],
                           plate.m_vCorners[corner])) {
                log("%s", kBadItem);
                return plates;
            }
        }
        plates.push_back(plate);
    }
    return plates;
}

}  // namespace

void CConfig::OnLoadLevelData(int /*unused*/, int level) {
    m_vZuobiaoPoints.clear();
    m_vDrawPoints.clear();
    m_vGangbanPoints.clear();
    m_ptDrawCenter = Vec2();
    m_vSpriteIDs.clear();
    m_vSpritePoints.clear();
    m_vGangban3D.clear();

    m_iLevelJsonId = levelTable().getInt(level + 1, kColJsonId);
    const std::string file = formatString("levels/Level_%d.json", m_iLevelJsonId);
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (text.empty() && !FileUtils::getInstance()->isFileExist(file)) {
        log("%s is missing: level %d has no shape", file.c_str(), level);
    } else if (document.HasParseError()) {
        log("GetParseError %d (%s)", static_cast<int>(document.GetParseError()), file.c_str());
    } else if (!document.IsObject()) {
        log("%s: not a JSON object", file.c_str());
    } else {
        const auto centre = document.FindMember("drewPointCenter");
        if (centre != document.MemberEnd() && !readPoint(centre->value, m_ptDrawCenter)) log("%s", kBadItem);
        m_vDrawPoints = readPoints(document, "draw");
        m_vGangbanPoints = readPoints(document, "gangban");
        for (const Vec2& point : readPoints(document, "zuobiao")) {
            m_vZuobiaoPoints.push_back((point - kDesignCentre) * m_fFitScale + kDesignCentre);
        }
        m_vSpriteIDs = readIntegers(document, "spriteIDs");
        m_vSpritePoints = readPoints(document, "sprites");
        m_vGangban3D = readPlates(document, "gangban3d");
    }
    GetCsvForAniNum(level + 1);
}
