#pragma once

#include "engine/core/Dictionary.h"
#include "engine/core/List.h"

#include <algorithm>
#include <optional>
#include <queue>

namespace ostrel {

/// A* search over any kind of place. `neighbours` gives the places that can be entered from one, and `distance` is
/// both the cost of a step and the estimate of the rest. Among equally promising places the one found first goes first.
///
/// Gives the route from the first step to the target, which is empty when that is the start; none when there is no way.
template <class Place, class Neighbours, class Distance>
std::optional<List<Place>> SearchRoute(const Place& start, const Place& target, Neighbours neighbours,
                                       Distance distance) {
    struct Node {
        Place parent;
        int gCost = 0;
        bool closed = false;
    };
    struct Candidate {
        int fCost;
        int order;
        Place place;

        bool operator>(const Candidate& other) const {
            return std::tie(fCost, order) > std::tie(other.fCost, other.order);
        }
    };

    Dictionary<Place, Node> nodes;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    int found = 0;
    nodes[start] = {start};
    open.push({0, found++, start});

    while (!open.empty() && open.top().place != target) {
        const Place current = open.top().place;
        open.pop();
        if (std::exchange(nodes[current].closed, true)) {
            continue; // It was reached by a cheaper way since.
        }
        for (const Place& next : neighbours(current)) {
            const int gCost = nodes[current].gCost + distance(current, next);
            const Node* known = nodes.Find(next);
            if (!known || (!known->closed && gCost < known->gCost)) {
                nodes[next] = {current, gCost};
                open.push({gCost + distance(next, target), found++, next});
            }
        }
    }
    if (open.empty()) {
        return std::nullopt;
    }

    List<Place> route;
    for (Place place = target; place != start; place = nodes[place].parent) {
        route.Add(place);
    }
    route.Reverse();
    return route;
}

} // namespace ostrel
