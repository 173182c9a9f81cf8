/*
 * Counts objects per thread, makes a token for an object's weak links on first need, and ends the
 * object when its last strong link goes. `OnUnreferenced` blanks the weak links first, then queues
 * the object in the open graveyard or, with none open, deletes it; `Flush` deletes what still has
 * no references.
 */
#include "engine/core/Object.h"

#include "engine/core/reflection/Type.h"

namespace ostrel {

namespace {

thread_local int liveObjects = 0;
thread_local Graveyard* openGraveyard = nullptr;

} // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    DetachToken();
    --liveObjects;
}

const Type& Object::StaticType() {
    static const Type type("Object", nullptr);
    return type;
}

const Type& Object::GetType() const {
    return StaticType();
}

std::string Object::ToString() const {
    return std::string(GetType().Name());
}

uint32_t Object::HashCode() const {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(this) / alignof(Object));
}

int Object::LiveCount() {
    return liveObjects;
}

void Object::Expire() {
    expired = true;
    DetachToken();
}

void Object::DetachToken() {
    if (!token) {
        return;
    }
    token->object = nullptr;
    // The object held one share itself; where weak links are left, the last of them deletes the
    // token.
    if (--token->users == 0) {
        delete token;
    }
    token = nullptr;
}

void Object::OnUnreferenced() {
    DetachToken();
    // A revived object may lose its last reference again while queued; a second entry would delete
    // it twice.
    if (buried) {
        return;
    }
    buried = true;
    if (openGraveyard) {
        openGraveyard->waiting.push_back(this);
    } else {
        delete this;
    }
}

Graveyard::Graveyard() {
    openGraveyard = this;
}

Graveyard::~Graveyard() {
    Flush();
    openGraveyard = nullptr;
}

void Graveyard::Flush() {
    // Destructors release further objects, which join the end of the list.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Object* object = waiting[i];
        if (object->references == 0) {
            delete object;
        } else {
            object->buried = false; // A new `Ref` was made from `this` after the last one had gone.
        }
    }
    waiting.clear();
}

WeakLink::WeakLink(const Object* target) {
    if (!target || !target->IsAlive()) {
        return;
    }
    auto* object = const_cast<Object*>(target);
    if (!object->token) {
        // The 1 is the object's own share, so the first weak link brings it to 2.
        object->token = new LifeToken{object, 1};
    }
    token = object->token;
    ++token->users;
}

} // namespace ostrel
