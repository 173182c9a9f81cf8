#pragma once

#include "engine/core/Application.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

#include <optional>
#include <span>
#include <unordered_map>

namespace ostrel {

class Camera;

/// Knows every running renderer, and which of them a camera sees in what order. Bounds lie side by side and are
/// worked out only after a change, so a renderer out of view costs one comparison and is not touched.
///
/// What a camera saw is kept until it is asked again, each renderer's triangles as a stretch of the list. Then only
/// the renderers that changed since, and those that draw in every frame, are drawn again: over their old stretch
/// when they add as many triangles into batches of the same settings. While the view stays, only those that changed
/// are looked at: the stretch of places that one passed is sorted again on its own, inside one batch; one that went
/// or left the view leaves its stretch empty, and one that came into view between the same neighbours takes it.
/// Otherwise the list is put together again from the kept stretches of the others.
class RenderQueue : public Service<RenderQueue> {
public:
    RenderQueue();

    /// What the camera sees, in drawing order. It holds until the camera is asked for again.
    const DrawList& Collect(const Camera& camera);
    /// Calls `visit` with each renderer in what the camera saw when last collected, and its stretch of that list, in
    /// drawing order: for tools that look at where a picture's pixels go.
    void ForEachDrawn(const Camera& camera, const std::function<void(Renderer&, const DrawList::Range&)>& visit);
    /// Whether a camera may see the renderer when it is next drawn: it lies in or near the view of a camera that sees
    /// its layer, or it is not running and may start.
    /// What a clip moves out of every view need not be posed. The views are taken once a frame.
    bool MayBeSeen(const Renderer& renderer);
    /// Calls `wake` once, in the animation stage of the first frame in which a camera may see one of the renderers
    /// or one of them has changed: for what sleeps out of view. Until then it costs nothing while the views stand
    /// still. Nothing is called once `owner` has gone.
    void WakeWhenSeen(const List<Weak<Renderer>>& renderers, Weak<const Object> owner, std::function<void()> wake);

private:
    friend class Renderer;
    friend class Sorted;
    friend class SortingGroup;

    struct Seen {
        SortKey outermost;
        int slot;
    };

    /// One renderer's stretch of a camera's list.
    struct Drawn {
        int slot;
        DrawList::Range range;
    };

    /// What one camera saw the last time.
    struct Sight {
        Weak<const Camera> camera;
        Rect view;
        int layerMask = 0;
        DrawList list;
        /// In drawing order.
        std::vector<Drawn> drawn;
        /// The place in `drawn` of each slot, or -1.
        std::vector<int> placeOf;
        /// The places of those that are drawn again in every frame, or when the view moves.
        std::vector<int> everyFrame;
        std::vector<int> byView;
        /// How much of the log of changes it has read.
        int64_t logRead = 0;
        /// Whether `drawn` still holds what it sees, apart from what the log tells.
        bool whole = false;
        /// Whether a renderer of `drawn` has gone since, which leaves its entry without a slot.
        bool holes = false;
        /// The places of such entries whose triangles are left empty, and of those still to be emptied.
        std::vector<int> gaps;
        std::vector<int> newGaps;
    };

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    /// Its bounds or its place in the order may have changed: they are worked out again before the next drawing.
    void NoteStale(Renderer& renderer);
    void NoteChanged(Renderer& renderer);
    /// A group has started or stopped running, so that any renderer may have other groups.
    void NoteGroupsChanged() { ++groupsVersion; }
    /// Its groups are looked for again only after a group or a parent has changed anywhere.
    void Refresh(Renderer& renderer);

    /// What waits for one of its renderers to come into view. It is filed under each square of the world that one of
    /// them may reach, so that a view looks only at those under the squares that it covers, and a renderer that
    /// changes has only its own watches looked at.
    struct Watch {
        std::vector<Weak<Renderer>> renderers;
        Weak<const Object> owner;
        std::function<void()> wake;
        /// The squares that it is filed under, or none while it is filed among the wide ones.
        std::vector<int64_t> squares;
        bool wide = false;
        /// The last look at the watches in which it was looked at.
        uint32_t lookedAt = 0;
    };

    /// Takes the views of this frame, once.
    void TakeViews();
    void WakeTheSeen();
    /// Where the renderer in a slot may be seen from: as far again as its last bounds on every side, since a pose may
    /// reach so far, and a little more, since a view moves a little before it draws.
    Rect ReachOf(const Renderer& renderer) const;
    /// Has the renderer's watches looked at in the next look.
    void LookAtWatchesOf(const Renderer& renderer);
    /// Files a watch under the squares that its renderers may reach now.
    void File(int watch);
    void Unfile(int watch);
    void DropWatch(int watch);

    Sight& SightOf(const Camera& camera);
    /// Reads the changes that the sight has not yet seen. False when what it sees or their order may have changed.
    bool ReadChanges(Sight& sight, const Camera& camera, const Rect& view);
    /// Whether the renderer in the slot lies in the view, on a layer that the camera sees.
    bool InSight(int slot, const Camera& camera, const Rect& view) const;
    void FindSeen(const Camera& camera, const Sight& sight, const Rect& view);
    /// The same, for a whole sight whose view has not moved: only those that changed can have come into view, left
    /// it or changed their place in the order, and the others keep the order of the last drawing. `changed` must be
    /// read first.
    void FindSeenAfterChanges(const Camera& camera, const Sight& sight, const Rect& view);
    /// Sorts `list` into drawing order.
    void SortSeen(std::vector<Seen>& list) const;
    bool SeesAsBefore(const Sight& sight) const;
    /// When it sees the same as before in another order, puts the stretches of each stretch of places whose
    /// renderers swapped among themselves in their new order, as long as each lies in one batch. False when the list
    /// must be put together again; what was put in order by then stays so.
    bool ReorderInPlace(Sight& sight);
    /// Puts the renderers of `order`, which those of the places from `first` on hold in another order, in that order.
    bool ReorderStretch(Sight& sight, int first, std::span<const Seen> order);
    /// For a whole sight whose view has not moved: sorts again only the stretches of places that those that changed
    /// have left or passed, leaves empty the stretches of those that have gone or left the view, and has one that
    /// came into view take such a stretch where it lies between the same neighbours, as a walker that turns shows
    /// another figure there. So a few changes cost what they touch, not the whole list. False when it must be looked
    /// at whole; what was put in order by then stays so.
    bool RepairInPlace(Sight& sight, const Camera& camera, const Rect& view);
    /// Draws one that came into view into the gap that it takes. False when it does not fit there.
    bool FillGap(Sight& sight, int place);
    /// Puts the places from `first` up to `end` of the renderers that are drawn anyway in the sight's lists of them
    /// again, after those places were reordered.
    void RefitDrawnAnyway(Sight& sight, int first, int end);
    /// Draws again over their own stretches those that need it. False when one of them no longer fits there.
    bool RedrawInPlace(Sight& sight, bool viewMoved);
    /// Makes the list anew in the order of `seen`, from what is kept of those that need no drawing.
    void Rebuild(Sight& sight, bool viewMoved);
    /// Copies the vertices that are used into drawing order, leaving out the others.
    void Compact(Sight& sight);
    /// Whether it is drawn in this drawing whether or not it changed.
    bool DrawsAnyway(int slot, bool viewMoved) const;
    void Draw(Renderer& renderer, DrawList& list);
    /// Whether `a` is drawn before `b`.
    bool Before(int a, int b) const;
    void DropReadChanges();

    /// So many vertices that nothing uses are kept in a list before it is compacted, besides a share of those used.
    static constexpr uint32_t minimumUnused = 1024;

    /// These run in step, by slot. What a drawing asks of every renderer lies side by side here, so that it need
    /// not visit the renderers themselves.
    std::vector<Ref<Renderer>> renderers;
    std::vector<Rect> bounds;
    /// The first key of each renderer's sort path.
    std::vector<SortKey> outermost;
    /// Of each renderer's object.
    std::vector<int> layers;
    std::vector<Renderer::Redraws> redraws;
    std::vector<Weak<Renderer>> stale;
    /// Counts the changes of groups and parents that the renderers' groups have been found after.
    uint64_t groupsVersion = 1;
    uint64_t relinksSeen = 0;
    std::vector<Seen> seen;
    /// What the camera sees now, by slot.
    std::vector<bool> visible;
    uint32_t nextSerial = 0;

    std::vector<std::unique_ptr<Sight>> sights;
    /// The cameras' views and layer masks in the frame `viewsFrame`, for `MayBeSeen`.
    std::vector<std::pair<Rect, int>> views;
    int64_t viewsFrame = -1;
    /// Whether they differ from those of the frame before.
    bool viewsMoved = false;
    /// By number; a number whose watch has ended is free for the next.
    std::vector<std::optional<Watch>> watches;
    std::vector<int> freeWatches;
    /// The watches filed under each square of the world, and those whose renderers reach too many squares to file.
    std::unordered_map<int64_t, std::vector<int>> watchSquares;
    std::vector<int> wideWatches;
    /// The watches to look at in the next look, some perhaps more than once or ended since.
    std::vector<int> watchesToLook;
    uint32_t watchLooks = 0;
    /// The renderers that have changed, a renderer again only after every sight has read it. Entries before
    /// `logStart` have been read by every sight and dropped.
    std::vector<Weak<Renderer>> changes;
    int64_t logStart = 0;
    /// The end of the log when it was last read.
    int64_t logReadTo = 0;
    /// Counts the drawings, to tell the renderers found changed in this one.
    uint32_t drawing = 0;
    /// The slots of those found changed in this drawing.
    std::vector<int> changedSlots;
    /// By slot, whether it is among them.
    std::vector<bool> changed;
    /// The places in the kept list of those found changed that it holds.
    std::vector<int> changedPlaces;
    /// Of those, the ones in view that must be put in their places again.
    std::vector<Seen> movers;
    std::vector<Seen> merged;
    /// Those that asked in this drawing to be drawn in the next one too.
    std::vector<Weak<Renderer>> drawAgain;
    DrawList scratch;
    DrawList next;
    std::vector<Drawn> nextDrawn;
    std::vector<int> nextPlaceOf;
    /// By slot, while `seen` is compared with a sight's places: how often it was met in the one less the other. All 0
    /// between comparisons.
    std::vector<int8_t> balance;
    std::vector<DrawList::Range> reordered;
    /// The stretches of places that `RepairInPlace` sorts, and the new order of one.
    std::vector<std::pair<int, int>> stretches;
    std::vector<Seen> stretchOrder;
    /// Those that came into view and take a gap in this drawing.
    std::vector<int> filled;
};

} // namespace ostrel
