/*
 * Moves tutorial visuals every frame: one component replays the progress of an animated reference
 * between two other scene objects, and two smaller ones copy a position or a colour. OnStart
 * measures the authored path and hides the objects that mark it. SetEnable supplies the real end
 * points, and OnUpdate turns the marker's distance from its start into a share of the way between
 * them.
 */
#include "client/tutorial/TutorialFollowers.h"

#include "engine/animation/Animator.h"
#include "engine/core/Reflect.h"

namespace ostrel {

OSTREL_REFLECT(AnimatorFollower) {
    OSTREL_FIELDS(refStart, refEnd, refMoveItem, root, moveRenderer);
}

OSTREL_REFLECT(TransformFollower) {
    OSTREL_FIELDS(target, offset);
}

OSTREL_REFLECT(ColorFollower) {
    OSTREL_FIELDS(target, source);
}

void AnimatorFollower::OnStart() {
    if (refStart && refEnd) {
        distance = Distance(refStart->Position(), refEnd->Position());
    }
    for (const Weak<SceneObject>& reference : {refStart, refEnd, refMoveItem}) {
        if (reference) {
            for (const Ref<SpriteRenderer>& renderer :
                 reference->FindAllInChildren<SpriteRenderer>(Inactive::Include)) {
                // Only the drawing is switched off; OnUpdate still reads the positions of these
                // objects.
                renderer->SetEnabled(false);
            }
        }
    }
    if (root) {
        animator = root->FindInChildren<Animator>(Inactive::Include);
        if (animator) {
            animator->SetEnabled(false);
        }
    }
    if (moveRenderer) {
        moveRenderer->Node().SetActive(false);
    }
    // The followed objects give only x and y; depth stays at the value this node started with.
    zPlane = Node().Position().z;
}

void AnimatorFollower::SetEnable(bool flag, Weak<SceneObject> start, Weak<SceneObject> end, const SceneObject* model) {
    if (model && moveRenderer) {
        // The item's own picture, not the shadow or marks that lie on the ground below it.
        for (const Ref<SpriteRenderer>& picture : model->FindAllInChildren<SpriteRenderer>()) {
            if (picture->SortingOrder() >= 0 && picture->Sprite()) {
                moveRenderer->SetSprite(picture->Sprite());
                break;
            }
        }
    }
    if (root) {
        root->SetActive(flag);
    }
    if (moveRenderer) {
        moveRenderer->Node().SetActive(flag);
    }
    if (animator) {
        animator->SetEnabled(flag);
    }
    startPosition = std::move(start);
    targetPosition = std::move(end);
    enable = flag;
    if (flag && root && startPosition) {
        root->SetPosition({startPosition->Position().x, startPosition->Position().y, zPlane});
    } else if (!flag) {
        Node().SetLocalPosition({});
    }
}

void AnimatorFollower::OnUpdate() {
    if (!enable || !startPosition) {
        return;
    }
    // The reference, and the ring on it, stay on the piece wherever it goes: also while it flies back from a drop.
    if (root) {
        root->SetPosition({startPosition->Position().x, startPosition->Position().y, zPlane});
    }
    if (!targetPosition || !refStart || !refMoveItem) {
        return;
    }
    // With an authored distance of 4 and the marker 1 away from its start, t is 0.25, so a way
    // from x 10 to x 30 puts the ghost at 15. The floor of 0.001 avoids dividing by zero when both
    // markers coincide.
    const float t = Clamp01(Distance(refStart->Position(), refMoveItem->Position()) / std::max(distance, 0.001f));
    const Vector3 from{startPosition->Position().x, startPosition->Position().y, zPlane};
    const Vector3 to{targetPosition->Position().x, targetPosition->Position().y, zPlane};
    Node().SetPosition(Lerp(from, to, t));
}

void TransformFollower::OnUpdate() {
    if (target) {
        Node().SetPosition(target->Position() + offset);
    }
}

void ColorFollower::OnUpdate() {
    if (target && source) {
        // `target` is the one read here and `source` the one painted.
        source->SetColor(target->Color());
    }
}

} // namespace ostrel
