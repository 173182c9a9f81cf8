/*
 * Describes a canvas as nodes and a grid of sections that is stored row by row. Check runs after
 * reading, and SectionsIn relies on it when it divides by the section sizes and the column count.
 */
#include "client/presentation/widgets/CanvasData.h"

#include "engine/core/Format.h"
#include "engine/core/Reflect.h"

namespace ostrel {

void CanvasData::Node::Describe(TypeBuilder<Node>& type) {
    using Self = Node;
    // Listed apart from the other fields because "template" is a C++ keyword and cannot name the
    // member.
    type.Field("template", &Self::source);
    OSTREL_FIELDS(index, anchoredPosition, sizeDelta, metadata);
}

std::string CanvasData::Node::ToString() const {
    return Format("(Node: {0}_{1})", source->Name(), index);
}

OSTREL_REFLECT(CanvasData) {
    OSTREL_FIELDS(width, height, sectionWidth, sectionHeight, horizontalSectionCount, nodeList, sectionList);
    type.AfterReading(&Self::Check);
}

void CanvasData::Check() const {
    if (sectionWidth <= 0 || sectionHeight <= 0 || horizontalSectionCount <= 0) {
        throw DataError("The sections of a canvas need a size and a number");
    }
    for (const Section& section : sectionList) {
        if (!section.nodeIndexList.All([this](int place) { return nodeList.HasIndex(place); })) {
            throw DataError("A section lists a node that does not exist");
        }
    }
}

// With sections of 100 by 100, 4 columns and 12 sections, an area from (150, 50) to (250, 120)
// covers rows 0 to 1 and columns 1 to 2, which gives 1, 2, 5, 6. Clamping makes an area outside
// the canvas give the nearest edge sections.
List<int> CanvasData::SectionsIn(const Rect& area) const {
    const int rows = sectionList.Count() / horizontalSectionCount;
    const auto rowAt = [&](float y) { return Clamp(static_cast<int>(y / sectionHeight), 0, rows - 1); };
    const auto columnAt = [&](float x) {
        return Clamp(static_cast<int>(x / sectionWidth), 0, horizontalSectionCount - 1);
    };
    List<int> places;
    // Without sections there are no rows, and the result stays empty.
    for (int row = rowAt(area.min.y); rows > 0 && row <= rowAt(area.max.y); ++row) {
        for (int column = columnAt(area.min.x); column <= columnAt(area.max.x); ++column) {
            places.Add(column + row * horizontalSectionCount);
        }
    }
    return places;
}

OSTREL_REFLECT(CanvasScanner) {
    OSTREL_FIELDS(data, sectionWidth, sectionHeight, restraintAnchor);
}

} // namespace ostrel
