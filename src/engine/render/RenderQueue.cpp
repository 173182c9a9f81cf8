#include "engine/render/RenderQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/PaintAhead.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

/// Exactly: the vectors' own comparison lets a slight move pass.
bool SameArea(const Rect& a, const Rect& b) {
    return a.min.x == b.min.x && a.min.y == b.min.y && a.max.x == b.max.x && a.max.y == b.max.y;
}

/// The side of the squares of the world that the watches are filed under, in world units: a view covers a few dozen.
constexpr float squareSide = 4;
/// A watch whose renderers reach more squares than this is looked at whenever a view moves, rather than filed.
constexpr int mostSquares = 64;

int64_t SquareKey(int x, int y) {
    return static_cast<int64_t>(x) << 32 | static_cast<uint32_t>(y);
}

/// Calls `visit` with the key of each square that the area overlaps; false, calling nothing, when they are more than
/// `most`.
template <class Visit>
bool ForEachSquare(const Rect& area, int64_t most, const Visit& visit) {
    const double left = std::floor(area.min.x / squareSide);
    const double right = std::floor(area.max.x / squareSide);
    const double bottom = std::floor(area.min.y / squareSide);
    const double top = std::floor(area.max.y / squareSide);
    if (!(right >= left && top >= bottom) || (right - left + 1) * (top - bottom + 1) > static_cast<double>(most)) {
        return false;
    }
    for (int x = static_cast<int>(left); x <= static_cast<int>(right); ++x) {
        for (int y = static_cast<int>(bottom); y <= static_cast<int>(top); ++y) {
            visit(SquareKey(x, y));
        }
    }
    return true;
}

} // namespace

void RenderQueue::Add(Renderer& renderer) {
    renderer.slot = static_cast<int>(renderers.size());
    renderers.emplace_back(&renderer);
    bounds.emplace_back();
    outermost.emplace_back();
    layers.push_back(renderer.Node().Layer());
    redraws.push_back(renderer.redraws);
}

void RenderQueue::Remove(Renderer& renderer) {
    const int slot = renderer.slot;
    if (slot < 0) {
        return;
    }
    // One that stops running may start again anywhere.
    LookAtWatchesOf(renderer);
    // The last slot moves into the one that is freed; what the cameras kept of it moves along.
    const int last = static_cast<int>(renderers.size()) - 1;
    for (const std::unique_ptr<Sight>& sight : sights) {
        std::vector<int>& placeOf = sight->placeOf;
        if (slot < std::ssize(placeOf)) {
            if (placeOf[slot] >= 0) {
                sight->drawn[placeOf[slot]].slot = -1;
                sight->holes = true;
                sight->newGaps.push_back(placeOf[slot]);
            }
            placeOf[slot] = -1;
        }
        if (last < std::ssize(placeOf)) {
            placeOf[slot] = placeOf[last];
            if (placeOf[slot] >= 0) {
                sight->drawn[placeOf[slot]].slot = slot;
            }
            placeOf.resize(last);
        }
    }
    renderers.back()->slot = slot;
    renderer.slot = -1;
    std::swap(renderers[slot], renderers.back());
    bounds[slot] = bounds.back();
    outermost[slot] = outermost.back();
    layers[slot] = layers.back();
    redraws[slot] = redraws.back();
    renderers.pop_back();
    bounds.pop_back();
    outermost.pop_back();
    layers.pop_back();
    redraws.pop_back();
}

void RenderQueue::NoteStale(Renderer& renderer) {
    // Every move, since a view may come to where it went before it is drawn.
    LookAtWatchesOf(renderer);
    if (std::exchange(renderer.stale, true)) {
        return;
    }
    // A run that never draws would otherwise remember every renderer that there ever was.
    if (stale.size() == stale.capacity()) {
        std::erase(stale, nullptr);
        stale.reserve(2 * stale.size());
    }
    stale.emplace_back(&renderer);
}

void RenderQueue::NoteChanged(Renderer& renderer) {
    // Nobody has kept anything yet, or every sight will read the entry that it has already.
    if (sights.empty() || renderer.loggedAt >= logReadTo) {
        return;
    }
    const int64_t end = logStart + std::ssize(changes);
    // A camera that is no longer asked would otherwise hold every change there ever was: all sights start afresh.
    if (changes.size() >= std::max<size_t>(4096, 2 * renderers.size())) {
        for (const std::unique_ptr<Sight>& sight : sights) {
            sight->whole = false;
            sight->drawn.clear();
            sight->placeOf.clear();
            sight->gaps.clear();
            sight->newGaps.clear();
            sight->logRead = end;
        }
        changes.clear();
        logStart = end;
        logReadTo = end;
        return;
    }
    renderer.loggedAt = end;
    changes.emplace_back(&renderer);
}

void RenderQueue::DropReadChanges() {
    int64_t oldest = logStart + std::ssize(changes);
    for (const std::unique_ptr<Sight>& sight : sights) {
        oldest = std::min(oldest, sight->logRead);
    }
    changes.erase(changes.begin(), changes.begin() + (oldest - logStart));
    logStart = oldest;
}

void RenderQueue::Refresh(Renderer& renderer) {
    renderer.stale = false;
    if (renderer.slot < 0) {
        return;
    }
    if (renderer.groupsFoundAt != groupsVersion) {
        renderer.groupsFoundAt = groupsVersion;
        renderer.groups.clear();
        for (Ref<SceneObject> node = &renderer.Node(); node; node = node->Parent()) {
            for (const Ref<Component>& component : node->Components()) {
                if (&component->GetType() == &SortingGroup::StaticType() && component->IsRunning()) {
                    renderer.groups.emplace_back(Cast<SortingGroup>(component));
                }
            }
        }
        std::ranges::reverse(renderer.groups);
    }
    renderer.sortPath.clear();
    for (const Weak<SortingGroup>& group : renderer.groups) {
        if (group) {
            renderer.sortPath.push_back(group->Key());
        }
    }
    renderer.sortPath.push_back(renderer.Key());
    bounds[renderer.slot] = renderer.Bounds();
    outermost[renderer.slot] = renderer.sortPath.front();
    layers[renderer.slot] = renderer.Node().Layer();
}

bool RenderQueue::Before(int a, int b) const {
    // Every two renderers differ in their keys, so the order does not depend on the one before.
    const bool sameGroup = outermost[a].serial == outermost[b].serial;
    return sameGroup ? renderers[a]->sortPath < renderers[b]->sortPath : outermost[a] < outermost[b];
}

RenderQueue::Sight& RenderQueue::SightOf(const Camera& camera) {
    std::erase_if(sights, [](const std::unique_ptr<Sight>& sight) { return !sight->camera; });
    for (const std::unique_ptr<Sight>& sight : sights) {
        if (sight->camera.Get() == &camera) {
            return *sight;
        }
    }
    Sight& sight = *sights.emplace_back(std::make_unique<Sight>());
    sight.camera = &camera;
    sight.logRead = logStart + std::ssize(changes);
    return sight;
}

void RenderQueue::ForEachDrawn(const Camera& camera,
                               const std::function<void(Renderer&, const DrawList::Range&)>& visit) {
    for (const Drawn& drawn : SightOf(camera).drawn) {
        if (drawn.slot >= 0) {
            visit(*renderers[drawn.slot], drawn.range);
        }
    }
}

bool RenderQueue::ReadChanges(Sight& sight, const Camera& camera, const Rect& view) {
    // A renderer that stays in view, between the same two neighbours, keeps its stretch of the list.
    const auto staysInPlace = [&](int slot) {
        const int place = slot < std::ssize(sight.placeOf) ? sight.placeOf[slot] : -1;
        const bool seen = InSight(slot, camera, view);
        if (place < 0 || !seen) {
            return place < 0 && !seen;
        }
        const bool afterThePrevious = place == 0 || Before(sight.drawn[place - 1].slot, slot);
        const bool beforeTheNext = place + 1 == std::ssize(sight.drawn) || Before(slot, sight.drawn[place + 1].slot);
        return afterThePrevious && beforeTheNext;
    };
    // Only a whole sight has neighbours to compare with, and a renderer that has gone leaves a gap.
    bool inPlace = sight.whole && !sight.holes;
    // Only what the last reading marked is cleared, so that a reading costs what changed, not every renderer.
    for (const int slot : changedSlots) {
        if (slot < std::ssize(changed)) {
            changed[slot] = false;
        }
    }
    changedSlots.clear();
    changed.resize(renderers.size(), false);
    for (auto entry = changes.begin() + (sight.logRead - logStart); entry != changes.end(); ++entry) {
        Renderer* renderer = entry->Get();
        if (!renderer || renderer->slot < 0 || std::exchange(renderer->changedIn, drawing) == drawing) {
            continue;
        }
        changedSlots.push_back(renderer->slot);
        changed[renderer->slot] = true;
        inPlace = inPlace && staysInPlace(renderer->slot);
    }
    sight.logRead = logStart + std::ssize(changes);
    logReadTo = sight.logRead;
    return inPlace;
}

bool RenderQueue::InSight(int slot, const Camera& camera, const Rect& view) const {
    return bounds[slot].Overlaps(view) && camera.Sees(layers[slot]);
}

void RenderQueue::FindSeen(const Camera& camera, const Sight& sight, const Rect& view) {
    visible.assign(bounds.size(), false);
    for (int slot = 0; slot < std::ssize(bounds); ++slot) {
        visible[slot] = InSight(slot, camera, view);
    }
    // The order of the last drawing first, then what has come into view. The order rarely changes between drawings,
    // so most need no sort.
    seen.clear();
    for (const Drawn& entry : sight.drawn) {
        if (entry.slot >= 0 && visible[entry.slot]) {
            visible[entry.slot] = false;
            seen.push_back({outermost[entry.slot], entry.slot});
        }
    }
    for (int slot = 0; slot < std::ssize(visible); ++slot) {
        if (visible[slot]) {
            seen.push_back({outermost[slot], slot});
        }
    }
    SortSeen(seen);
}

void RenderQueue::FindSeenAfterChanges(const Camera& camera, const Sight& sight, const Rect& view) {
    // Those that changed and still lie between what is now before them and the next that has not changed keep their
    // place, so the kept order is walked once. Only the others, and what has come into view, are sorted and put in.
    movers.clear();
    changedPlaces.clear();
    for (const int slot : changedSlots) {
        const int place = slot < std::ssize(sight.placeOf) ? sight.placeOf[slot] : -1;
        if (place >= 0) {
            changedPlaces.push_back(place);
        } else if (InSight(slot, camera, view)) {
            movers.push_back({outermost[slot], slot});
        }
    }
    std::ranges::sort(changedPlaces);
    // Written in place rather than appended: this walks every renderer in view, and between two that changed it
    // only copies.
    const std::vector<Drawn>& drawn = sight.drawn;
    seen.resize(drawn.size());
    int count = 0;
    int place = 0;
    const auto keepUpTo = [&](int end) {
        for (; place < end; ++place) {
            const int slot = drawn[place].slot;
            if (slot >= 0) {
                seen[count++] = {outermost[slot], slot};
            }
        }
    };
    const auto unchanged = [&](int at) { return drawn[at].slot >= 0 && !changed[drawn[at].slot]; };
    int nextUnchanged = 0;
    for (const int changedPlace : changedPlaces) {
        keepUpTo(changedPlace);
        place = changedPlace + 1;
        const int slot = drawn[changedPlace].slot;
        if (!InSight(slot, camera, view)) {
            continue;
        }
        nextUnchanged = std::max(nextUnchanged, changedPlace + 1);
        while (nextUnchanged < std::ssize(drawn) && !unchanged(nextUnchanged)) {
            ++nextUnchanged;
        }
        const bool afterThePrevious = count == 0 || Before(seen[count - 1].slot, slot);
        const bool beforeTheNext = nextUnchanged == std::ssize(drawn) || Before(slot, drawn[nextUnchanged].slot);
        if (afterThePrevious && beforeTheNext) {
            seen[count++] = {outermost[slot], slot};
        } else {
            movers.push_back({outermost[slot], slot});
        }
    }
    keepUpTo(static_cast<int>(drawn.size()));
    seen.resize(count);
    if (movers.empty()) {
        return;
    }
    SortSeen(movers);
    // Each goes after those before it, found by halving, which keeps the comparisons few in a long list.
    merged.clear();
    auto from = seen.begin();
    for (const Seen& mover : movers) {
        const auto at = std::upper_bound(from, seen.end(), mover,
                                         [&](const Seen& a, const Seen& b) { return Before(a.slot, b.slot); });
        merged.insert(merged.end(), from, at);
        merged.push_back(mover);
        from = at;
    }
    merged.insert(merged.end(), from, seen.end());
    std::swap(seen, merged);
}

void RenderQueue::SortSeen(std::vector<Seen>& list) const {
    // A merge sort, since it stays in bounds even if a depth is not a number.
    const auto before = [&](const Seen& a, const Seen& b) {
        const bool sameGroup = a.outermost.serial == b.outermost.serial;
        return sameGroup ? renderers[a.slot]->sortPath < renderers[b.slot]->sortPath : a.outermost < b.outermost;
    };
    if (!std::is_sorted(list.begin(), list.end(), before)) {
        std::stable_sort(list.begin(), list.end(), before);
    }
}

bool RenderQueue::SeesAsBefore(const Sight& sight) const {
    // A gap, or one that has taken a gap and is still to be drawn there, needs the list put together again.
    return sight.whole && !sight.holes &&
           std::ranges::equal(sight.drawn, seen,
                              [](const Drawn& drawn, const Seen& now) { return drawn.slot == now.slot; });
}

bool RenderQueue::ReorderInPlace(Sight& sight) {
    if (sight.holes || seen.size() != sight.drawn.size()) {
        return false;
    }
    // A stretch of places ends where each renderer met in it has been met in both, which leaves every balance at 0.
    balance.resize(renderers.size(), 0);
    int unmatched = 0;
    int first = -1;
    bool everyFrameMoved = false;
    for (int place = 0; place < std::ssize(seen); ++place) {
        const int was = sight.drawn[place].slot;
        const int now = seen[place].slot;
        if (first < 0 && was == now) {
            continue;
        }
        first = first < 0 ? place : first;
        unmatched += ++balance[was] == 1 ? 1 : -1;
        unmatched += --balance[now] == -1 ? 1 : -1;
        everyFrameMoved = everyFrameMoved || redraws[now] != Renderer::Redraws::WhenChanged;
        if (unmatched == 0) {
            if (!ReorderStretch(sight, first, std::span(seen).subspan(first, place + 1 - first))) {
                return false;
            }
            first = -1;
        }
    }
    if (first >= 0) {
        std::ranges::fill(balance, 0);
        return false;
    }
    if (everyFrameMoved) {
        sight.everyFrame.clear();
        sight.byView.clear();
        for (int place = 0; place < std::ssize(sight.drawn); ++place) {
            const int slot = sight.drawn[place].slot;
            if (redraws[slot] == Renderer::Redraws::EveryFrame) {
                sight.everyFrame.push_back(place);
            } else if (redraws[slot] == Renderer::Redraws::WhenChangedOrViewMoves) {
                sight.byView.push_back(place);
            }
        }
    }
    return true;
}

bool RenderQueue::ReorderStretch(Sight& sight, int first, std::span<const Seen> order) {
    reordered.clear();
    DrawList::Range part = sight.drawn[first].range;
    part.indexCount = 0;
    for (int i = 0; i < std::ssize(order); ++i) {
        reordered.push_back(sight.drawn[sight.placeOf[order[i].slot]].range);
        part.indexCount += sight.drawn[first + i].range.indexCount;
    }
    if (!sight.list.Reorder(part, reordered)) {
        return false;
    }
    for (int i = 0; i < std::ssize(order); ++i) {
        const int slot = order[i].slot;
        sight.drawn[first + i] = {slot, reordered[i]};
        sight.placeOf[slot] = first + i;
    }
    return true;
}

bool RenderQueue::RepairInPlace(Sight& sight, const Camera& camera, const Rect& view) {
    // So many gaps are left before the list is put together again.
    constexpr size_t mostGaps = 32;
    std::vector<Drawn>& drawn = sight.drawn;
    const int count = static_cast<int>(drawn.size());
    const auto placeOf = [&](int slot) { return slot < std::ssize(sight.placeOf) ? sight.placeOf[slot] : -1; };
    // Whether the renderer would be drawn in its order at the place, after the renderer before it and before the next,
    // over any gaps between.
    const auto afterThePrevious = [&](int slot, int place) {
        int before = place - 1;
        while (before >= 0 && drawn[before].slot < 0) {
            --before;
        }
        return before < 0 || Before(drawn[before].slot, slot);
    };
    const auto beforeTheNext = [&](int slot, int place) {
        int after = place + 1;
        while (after < count && drawn[after].slot < 0) {
            ++after;
        }
        return after == count || Before(slot, drawn[after].slot);
    };
    const auto fitsAt = [&](int slot, int place) {
        return afterThePrevious(slot, place) && beforeTheNext(slot, place);
    };
    // What left the view leaves a gap, which what came into view may take; then what moved is put in its place.
    for (const int slot : changedSlots) {
        const int place = placeOf(slot);
        if (place >= 0 && !InSight(slot, camera, view)) {
            drawn[place].slot = -1;
            sight.placeOf[slot] = -1;
            sight.newGaps.push_back(place);
            sight.holes = true;
        }
    }
    if (sight.gaps.size() + sight.newGaps.size() > mostGaps) {
        return false;
    }
    for (const int slot : changedSlots) {
        if (placeOf(slot) >= 0 || !InSight(slot, camera, view)) {
            continue;
        }
        std::vector<int>* gaps = &sight.newGaps;
        auto gap = std::ranges::find_if(*gaps, [&](int place) { return fitsAt(slot, place); });
        if (gap == gaps->end()) {
            gaps = &sight.gaps;
            gap = std::ranges::find_if(*gaps, [&](int place) { return fitsAt(slot, place); });
        }
        if (gap == gaps->end()) {
            return false;
        }
        const int place = *gap;
        gaps->erase(gap);
        sight.placeOf.resize(std::max(sight.placeOf.size(), renderers.size()), -1);
        drawn[place].slot = slot;
        sight.placeOf[slot] = place;
        filled.push_back(slot);
    }
    stretches.clear();
    for (const int slot : changedSlots) {
        const int place = placeOf(slot);
        if (place < 0 || fitsAt(slot, place)) {
            continue;
        }
        // The stretch that it has passed on either side, up to a gap.
        int first = place;
        int end = place + 1;
        while (first > 0 && drawn[first - 1].slot >= 0 && Before(slot, drawn[first - 1].slot)) {
            --first;
        }
        while (end < count && drawn[end].slot >= 0 && Before(drawn[end].slot, slot)) {
            ++end;
        }
        stretches.emplace_back(first, end);
    }
    std::ranges::sort(stretches);
    // Beyond so many places, one walk over the whole list costs less.
    const int budget = std::max(count / 4, 16);
    int sorted = 0;
    size_t kept = 0;
    for (size_t next = 0; next < stretches.size();) {
        auto [first, end] = stretches[next++];
        while (true) {
            // Stretches that meet are sorted together.
            for (; next < stretches.size() && stretches[next].first <= end; ++next) {
                end = std::max(end, stretches[next].second);
            }
            if (sorted + end - first > budget) {
                return false;
            }
            stretchOrder.clear();
            for (int place = first; place < end; ++place) {
                if (drawn[place].slot < 0) {
                    return false;
                }
                stretchOrder.push_back({outermost[drawn[place].slot], drawn[place].slot});
            }
            SortSeen(stretchOrder);
            const bool leftHolds = afterThePrevious(stretchOrder.front().slot, first);
            const bool rightHolds = beforeTheNext(stretchOrder.back().slot, end - 1);
            if (leftHolds && rightHolds) {
                break;
            }
            // A stretch is not sorted over a gap.
            if ((!leftHolds && drawn[first - 1].slot < 0) || (!rightHolds && drawn[end].slot < 0)) {
                return false;
            }
            first -= leftHolds ? 0 : 1;
            end += rightHolds ? 0 : 1;
        }
        sorted += end - first;
        if (!ReorderStretch(sight, first, stretchOrder)) {
            return false;
        }
        RefitDrawnAnyway(sight, first, end);
        stretches[kept++] = {first, end};
    }
    stretches.resize(kept);
    // The whole list is in order when every two neighbours are, and only those beside a changed one or the edge of a
    // sorted stretch can have come out of it.
    for (const int slot : changedSlots) {
        const int place = placeOf(slot);
        if (place >= 0 && !fitsAt(slot, place)) {
            return false;
        }
    }
    for (const auto& [first, end] : stretches) {
        if (!afterThePrevious(drawn[first].slot, first) || !beforeTheNext(drawn[end - 1].slot, end - 1)) {
            return false;
        }
    }
    for (const int place : sight.newGaps) {
        sight.list.Blank(drawn[place].range);
        RefitDrawnAnyway(sight, place, place + 1);
        sight.gaps.push_back(place);
    }
    sight.newGaps.clear();
    // Where each is now, for a sort may have moved one that took a gap; from the last, since what is left of a gap is
    // put in after it.
    std::ranges::sort(filled, std::greater(), [&](int slot) { return sight.placeOf[slot]; });
    return std::ranges::all_of(filled, [&](int slot) { return FillGap(sight, sight.placeOf[slot]); });
}

bool RenderQueue::FillGap(Sight& sight, int place) {
    Drawn& entry = sight.drawn[place];
    scratch.Begin(sight.list.CameraView());
    Draw(*renderers[entry.slot], scratch);
    const std::optional<DrawList::Range> range = sight.list.Fill(entry.range, scratch);
    if (!range) {
        return false;
    }
    const DrawList::Range rest{range->firstVertex, 0, range->firstIndex + range->indexCount,
                               entry.range.indexCount - range->indexCount};
    entry.range = *range;
    if (rest.indexCount > 0) {
        // What it leaves of the gap is a gap of its own, just after it.
        sight.drawn.insert(sight.drawn.begin() + place + 1, Drawn{-1, rest});
        for (int later = place + 2; later < std::ssize(sight.drawn); ++later) {
            if (const int slot = sight.drawn[later].slot; slot >= 0) {
                ++sight.placeOf[slot];
            }
        }
        for (std::vector<int>* places : {&sight.gaps, &sight.everyFrame, &sight.byView}) {
            for (int& later : *places) {
                later += later > place ? 1 : 0;
            }
        }
        sight.gaps.push_back(place + 1);
    }
    RefitDrawnAnyway(sight, place, place + 1);
    return true;
}

void RenderQueue::RefitDrawnAnyway(Sight& sight, int first, int end) {
    const auto refit = [&](std::vector<int>& places, Renderer::Redraws kind) {
        const auto from = std::lower_bound(places.begin(), places.end(), first);
        const auto to = std::lower_bound(from, places.end(), end);
        auto at = places.erase(from, to);
        for (int place = first; place < end; ++place) {
            const int slot = sight.drawn[place].slot;
            if (slot >= 0 && redraws[slot] == kind) {
                at = places.insert(at, place) + 1;
            }
        }
    };
    refit(sight.everyFrame, Renderer::Redraws::EveryFrame);
    refit(sight.byView, Renderer::Redraws::WhenChangedOrViewMoves);
}

bool RenderQueue::DrawsAnyway(int slot, bool viewMoved) const {
    return redraws[slot] == Renderer::Redraws::EveryFrame ||
           (viewMoved && redraws[slot] == Renderer::Redraws::WhenChangedOrViewMoves);
}

void RenderQueue::Draw(Renderer& renderer, DrawList& list) {
    const PaintAhead& painter = PaintAhead::Instance();
    const int deferrals = painter.Deferrals();
    list.Reset(renderer.Node().ToWorld(), renderer.material.Get());
    Guarded(&renderer, [&] { renderer.Draw(list); });
    // A picture that was drawn as nothing, for want of time to paint it, shows in a later drawing.
    if (std::exchange(renderer.drawAgain, false) || painter.Deferrals() != deferrals) {
        drawAgain.emplace_back(&renderer);
    }
}

bool RenderQueue::RedrawInPlace(Sight& sight, bool viewMoved) {
    const auto redraw = [&](int place) {
        const Drawn& entry = sight.drawn[place];
        // One that took a gap in this drawing was drawn there as it did.
        if (std::ranges::find(filled, entry.slot) != filled.end()) {
            return true;
        }
        scratch.Begin(sight.list.CameraView());
        Draw(*renderers[entry.slot], scratch);
        return sight.list.Overwrite(entry.range, scratch);
    };
    for (const int place : sight.everyFrame) {
        if (!redraw(place)) {
            return false;
        }
    }
    if (viewMoved) {
        for (const int place : sight.byView) {
            if (!redraw(place)) {
                return false;
            }
        }
    }
    for (const int slot : changedSlots) {
        const int place = slot < std::ssize(sight.placeOf) ? sight.placeOf[slot] : -1;
        if (place >= 0 && !DrawsAnyway(slot, viewMoved) && !redraw(place)) {
            return false;
        }
    }
    return true;
}

void RenderQueue::Rebuild(Sight& sight, bool viewMoved) {
    next.BeginOver(sight.list);
    nextDrawn.clear();
    // Kept stretches whose indices follow each other in the old list are taken over together. `run` is one not yet
    // taken over, and `runAt` where its indices go.
    DrawList::Range run;
    DrawList::Range runAt;
    const auto takeRun = [&] {
        if (run.indexCount > 0) {
            next.AppendKept(sight.list, run);
        }
        run = {};
    };
    // The places of the new list are noted as it is made, so that it is walked only once.
    nextDrawn.reserve(seen.size());
    // Holds -1 for every slot between rebuilds, so only the slots that a rebuild set are put back, not every
    // renderer's.
    nextPlaceOf.resize(renderers.size(), -1);
    sight.everyFrame.clear();
    sight.byView.clear();
    uint32_t used = 0;
    for (const Seen& entry : seen) {
        const int nextPlace = static_cast<int>(nextDrawn.size());
        nextPlaceOf[entry.slot] = nextPlace;
        if (redraws[entry.slot] == Renderer::Redraws::EveryFrame) {
            sight.everyFrame.push_back(nextPlace);
        } else if (redraws[entry.slot] == Renderer::Redraws::WhenChangedOrViewMoves) {
            sight.byView.push_back(nextPlace);
        }
        const int place = entry.slot < std::ssize(sight.placeOf) ? sight.placeOf[entry.slot] : -1;
        if (place < 0 || changed[entry.slot] || DrawsAnyway(entry.slot, viewMoved)) {
            takeRun();
            scratch.Begin(sight.list.CameraView());
            Draw(*renderers[entry.slot], scratch);
            nextDrawn.push_back(
                {entry.slot, next.AppendDrawn(scratch, place >= 0 ? sight.drawn[place].range : DrawList::Range{})});
            used += nextDrawn.back().range.vertexCount;
            continue;
        }
        const DrawList::Range& kept = sight.drawn[place].range;
        if (run.indexCount == 0 || kept.firstIndex != run.firstIndex + run.indexCount) {
            takeRun();
            run = {0, 0, kept.firstIndex, 0};
            runAt = next.End();
        }
        nextDrawn.push_back(
            {entry.slot, {kept.firstVertex, kept.vertexCount, runAt.firstIndex + run.indexCount, kept.indexCount}});
        run.indexCount += kept.indexCount;
        used += kept.vertexCount;
    }
    takeRun();
    sight.gaps.clear();
    sight.newGaps.clear();
    std::swap(sight.list, next);
    std::swap(sight.drawn, nextDrawn);
    std::swap(sight.placeOf, nextPlaceOf);
    // The old places, now in `nextPlaceOf`, are set only for the slots of the old list.
    for (const Drawn& entry : nextDrawn) {
        if (entry.slot >= 0 && entry.slot < std::ssize(nextPlaceOf)) {
            nextPlaceOf[entry.slot] = -1;
        }
    }
    // What was drawn again at another size, or has left the view, leaves vertices that nothing uses.
    if (sight.list.Vertices().size() - used > used / 4 + minimumUnused) {
        Compact(sight);
    }
}

void RenderQueue::Compact(Sight& sight) {
    next.Begin(sight.list.CameraView());
    for (Drawn& entry : sight.drawn) {
        const DrawList::Range start = next.End();
        next.Append(sight.list, entry.range);
        entry.range = next.Since(start);
    }
    std::swap(sight.list, next);
}

RenderQueue::RenderQueue() {
    App().Phase(FramePhase::Animation).Add([this] { WakeTheSeen(); });
    // What a scene that is about to show draws first: every camera's list.
    App().Phase(FramePhase::Ahead).Add([this] {
        for (const Ref<Camera>& camera : Camera::All()) {
            Collect(*camera);
        }
    });
}

void RenderQueue::TakeViews() {
    const int64_t frame = App().Time().FrameCount();
    if (frame == viewsFrame) {
        return;
    }
    viewsFrame = frame;
    const std::vector<std::pair<Rect, int>> before = std::exchange(views, {});
    for (const Ref<Camera>& camera : Camera::All()) {
        views.emplace_back(camera->View(), camera->LayerMask());
    }
    viewsMoved = views != before;
}

void RenderQueue::WakeWhenSeen(const List<Weak<Renderer>>& renderers, Weak<const Object> owner,
                               std::function<void()> wake) {
    int number = 0;
    if (freeWatches.empty()) {
        number = static_cast<int>(watches.size());
        watches.emplace_back();
    } else {
        number = freeWatches.back();
        freeWatches.pop_back();
    }
    Watch& watch = watches[number].emplace();
    watch.owner = std::move(owner);
    watch.wake = std::move(wake);
    for (const Weak<Renderer>& renderer : renderers) {
        watch.renderers.push_back(renderer);
        if (renderer) {
            renderer->watches.push_back(number);
        }
    }
    File(number);
}

Rect RenderQueue::ReachOf(const Renderer& renderer) const {
    constexpr float nearby = 1;
    const Rect last = renderer.stale ? renderer.Bounds() : bounds[renderer.slot];
    const Vector2 reach = last.Size() + Vector2(nearby, nearby);
    return {last.min - reach, last.max + reach};
}

void RenderQueue::LookAtWatchesOf(const Renderer& renderer) {
    watchesToLook.insert(watchesToLook.end(), renderer.watches.begin(), renderer.watches.end());
}

void RenderQueue::File(int number) {
    Unfile(number);
    Watch& watch = *watches[number];
    bool fits = true;
    for (const Weak<Renderer>& renderer : watch.renderers) {
        // One that has gone or stopped running wakes it at the next look, wherever it is filed.
        if (!renderer || renderer->slot < 0) {
            continue;
        }
        fits = fits && ForEachSquare(ReachOf(*renderer), mostSquares, [&](int64_t key) {
                   if (std::ranges::find(watch.squares, key) == watch.squares.end()) {
                       watch.squares.push_back(key);
                   }
               });
    }
    if (!fits || std::ssize(watch.squares) > mostSquares) {
        watch.squares.clear();
        watch.wide = true;
        wideWatches.push_back(number);
        return;
    }
    for (const int64_t key : watch.squares) {
        watchSquares[key].push_back(number);
    }
}

void RenderQueue::Unfile(int number) {
    Watch& watch = *watches[number];
    for (const int64_t key : watch.squares) {
        const auto square = watchSquares.find(key);
        std::erase(square->second, number);
        if (square->second.empty()) {
            watchSquares.erase(square);
        }
    }
    watch.squares.clear();
    if (std::exchange(watch.wide, false)) {
        std::erase(wideWatches, number);
    }
}

void RenderQueue::DropWatch(int number) {
    Unfile(number);
    for (const Weak<Renderer>& renderer : watches[number]->renderers) {
        if (renderer) {
            std::erase(renderer->watches, number);
        }
    }
    watches[number].reset();
    freeWatches.push_back(number);
}

void RenderQueue::WakeTheSeen() {
    TakeViews();
    if (viewsMoved) {
        // A view wider than the filed watches are looked at whole.
        constexpr int64_t mostSquaresInView = 4096;
        for (const auto& [view, layerMask] : views) {
            const bool filed = ForEachSquare(view, mostSquaresInView, [&](int64_t key) {
                if (const auto square = watchSquares.find(key); square != watchSquares.end()) {
                    watchesToLook.insert(watchesToLook.end(), square->second.begin(), square->second.end());
                }
            });
            for (int number = 0; !filed && number < std::ssize(watches); ++number) {
                watchesToLook.push_back(number);
            }
        }
        watchesToLook.insert(watchesToLook.end(), wideWatches.begin(), wideWatches.end());
    }
    if (watchesToLook.empty()) {
        return;
    }
    ++watchLooks;
    std::vector<std::function<void()>> woken;
    for (const int number : std::exchange(watchesToLook, {})) {
        if (!watches[number] || std::exchange(watches[number]->lookedAt, watchLooks) == watchLooks) {
            continue;
        }
        Watch& watch = *watches[number];
        if (!watch.owner) {
            DropWatch(number);
            continue;
        }
        const bool seen = std::ranges::any_of(
            watch.renderers, [&](const Weak<Renderer>& renderer) { return !renderer || MayBeSeen(*renderer); });
        if (seen) {
            woken.push_back(std::move(watch.wake));
            DropWatch(number);
        } else {
            File(number);
        }
    }
    for (const std::function<void()>& wake : woken) {
        wake();
    }
}

bool RenderQueue::MayBeSeen(const Renderer& renderer) {
    if (renderer.slot < 0) {
        return true;
    }
    TakeViews();
    const Rect area = ReachOf(renderer);
    const int layer = layers[renderer.slot];
    for (const auto& [view, layerMask] : views) {
        if ((layerMask >> layer & 1) != 0 && area.Overlaps(view)) {
            return true;
        }
    }
    return false;
}

const DrawList& RenderQueue::Collect(const Camera& camera) {
    if (const uint64_t relinks = Scene::Instance().Relinks(); relinks != relinksSeen) {
        relinksSeen = relinks;
        ++groupsVersion;
    }
    for (const Weak<Renderer>& renderer : std::exchange(stale, {})) {
        if (renderer) {
            Guarded(renderer.Get(), [&] { Refresh(*renderer); });
        }
    }
    Sight& sight = SightOf(camera);
    ++drawing;
    const Rect view = camera.View();
    const bool viewMoved = !SameArea(view, sight.view) || camera.LayerMask() != sight.layerMask;
    sight.list.MoveView(view);

    const bool whole = sight.whole && !viewMoved;
    const auto findSeen = [&] { whole ? FindSeenAfterChanges(camera, sight, view) : FindSeen(camera, sight, view); };
    bool inPlace = ReadChanges(sight, camera, view) && whole;
    filled.clear();
    inPlace = inPlace || (whole && RepairInPlace(sight, camera, view));
    bool seenFound = false;
    if (!inPlace) {
        findSeen();
        seenFound = true;
        inPlace = SeesAsBefore(sight) || (whole && ReorderInPlace(sight));
    }
    if (!inPlace || !RedrawInPlace(sight, viewMoved)) {
        if (!seenFound) {
            findSeen();
        }
        Rebuild(sight, viewMoved);
    }
    sight.view = view;
    sight.layerMask = camera.LayerMask();
    sight.whole = true;
    sight.holes = !sight.gaps.empty();
    DropReadChanges();
    // Logged only now, since the log may not change while a drawing reads it.
    for (const Weak<Renderer>& renderer : drawAgain) {
        if (renderer) {
            NoteChanged(*renderer);
        }
    }
    drawAgain.clear();
    return sight.list;
}

} // namespace ostrel
