#pragma once

#include "engine/core/Rect.h"
#include "engine/core/reflection/Macros.h"
#include "engine/io/Asset.h"
#include "engine/scene/SceneObject.h"

namespace ostrel {

/// A large canvas as a list of placed templates, sorted into a grid of sections for a `CanvasPrinter`.
class CanvasData : public Asset {
    OSTREL_OBJECT(CanvasData, Asset)
public:
    struct Node {
        std::string ToString() const;

        /// Its place in the drawing order.
        int index = 0;
        /// "template" in a file.
        Weak<SceneObject> source;
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
        std::string metadata;

        using IsDescribedStruct = void;
        static void Describe(TypeBuilder<Node>& type);
    };

    struct Section {
        /// Places in `nodeList`. A node may lie in several sections.
        List<int> nodeIndexList;
        OSTREL_STRUCT(nodeIndexList)
    };

    /// The places in `sectionList` of the sections that an area touches, or else of those nearest to it.
    List<int> SectionsIn(const Rect& area) const;

    float width = 0;
    float height = 0;
    float sectionWidth = 1;
    float sectionHeight = 1;
    int horizontalSectionCount = 1;
    List<Node> nodeList;
    /// Row by row.
    List<Section> sectionList;

private:
    void Check() const;
};

/// The settings with which a tool fills a `CanvasData`. It does nothing in the game.
class CanvasScanner : public Component {
    OSTREL_OBJECT(CanvasScanner, Component)
private:
    Ref<CanvasData> data;
    float sectionWidth = 0;
    float sectionHeight = 0;
    bool restraintAnchor = false;
};

} // namespace ostrel
