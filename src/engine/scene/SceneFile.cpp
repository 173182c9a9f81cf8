/*
 * Turns a JSON file into a tree of objects and components that is not yet part of the scene.
 * Flattener first works out every "extends" to give one plain tree of JSON. TreeBuilder then makes
 * the objects and components from it, and fills the components' fields in a second pass. ReadTree
 * runs the two in this order and holds the flat JSON until the end, because the builder keeps
 * pointers into it.
 */
#include "engine/scene/SceneFile.h"

#include "engine/core/reflection/Type.h"
#include "engine/io/Resources.h"

namespace ostrel {

namespace {

constexpr std::string_view nameKey = "name";
constexpr std::string_view childrenKey = "children";
constexpr std::string_view extendsKey = "extends";

bool IsComponentKey(std::string_view key) {
    // The case of the first letter alone tells a component from a field of the object: "Foo" is a
    // component, "position" a field.
    return !key.empty() && key.front() >= 'A' && key.front() <= 'Z';
}

std::string NameOf(const Json& node) {
    const Json* name = node.Find(nameKey);
    return name ? name->AsText() : std::string();
}

/// Turns a node into one that extends nothing, by laying it over what it extends.
class Flattener {
public:
    /// Only a file that others extend is kept flattened: one that is read as a whole is built into objects once, and
    /// its resource is kept instead.
    Json FlattenFile(std::string_view path, bool extended = false) {
        if (const Json* known = App().Get<Cache>().files.Find(path)) {
            return *known;
        }
        // Holds the files that are being flattened now. If A extends B and B extends A, then A is
        // met again while still open, and the loop ends in an error instead of endless recursion.
        // Two children may extend the same file, as the second finds it in the cache.
        if (!openFiles.Add(path)) {
            throw DataError(Format("{0}.json extends itself", path));
        }
        const Json json = Resources::Instance().ReadJson(path);
        Json flat(Json::Kind::Object);
        try {
            LayOver(flat, json);
        } catch (const DataError& error) {
            throw error.In(Format("{0}.json", path));
        }
        openFiles.Remove(path);
        if (extended) {
            App().Get<Cache>().files[path] = flat;
        }
        return flat;
    }

private:
    struct Cache {
        Dictionary<std::string, Json> files;
    };

    void LayOver(Json& flat, const Json& node) {
        // Looked up before the other members, so "extends" works wherever it stands in the node.
        // The extended file replaces all that flat held but its name, and the node's own members
        // are then laid over it.
        if (const Json* extended = node.Find(extendsKey)) {
            const std::string name = NameOf(flat);
            flat = FlattenFile(extended->AsText(), true);
            flat.Set(nameKey, Json::OfText(name));
        }
        for (const Json& member : node.AsObject()) {
            if (member.Name() == childrenKey) {
                LayChildrenOver(flat, member.AsArray());
            } else if (member.Name() != extendsKey && member.Name() != nameKey) {
                flat.Merge(member);
            }
        }
    }

    void LayChildrenOver(Json& flat, const List<Json>& children) {
        OrderedSet<std::string> seen;
        for (const Json& child : children) {
            const std::string path = NameOf(child);
            try {
                // A name here is also a path, and each may occur once in a list. The error is
                // thrown inside the try so that it gets the path as well.
                if (path.empty() || !seen.Add(path)) {
                    throw DataError("each child needs a name of its own");
                }
                LayOver(ChildAt(flat, path), child);
            } catch (const DataError& error) {
                throw error.In(path);
            }
        }
    }

    /// The descendant at a path; the last step alone may be new.
    static Json& ChildAt(Json& flat, std::string_view path) {
        // For "Arm/Hand" the step is "Arm", and the search goes on in that child with "Hand". A
        // missing "Arm" is an error, while a missing "Hand" is added to the end of Arm's children.
        // An extending file can thus change or add to a deep descendant without repeating what
        // lies between.
        const std::string_view step = path.substr(0, path.find('/'));
        const bool isLast = step.size() == path.size();
        Json* children = flat.Find(childrenKey);
        if (!children) {
            children = &flat.Add(Json(Json::Kind::Array), childrenKey);
        }
        for (Json& child : children->Children()) {
            if (NameOf(child) == step) {
                return isLast ? child : ChildAt(child, path.substr(step.size() + 1));
            }
        }
        if (!isLast) {
            throw DataError(Format("there is no child \"{0}\"", step));
        }
        Json& added = children->Add(Json(Json::Kind::Object));
        added.Add(Json::OfText(step), nameKey);
        return added;
    }

    OrderedSet<std::string> openFiles;
};

/// Makes every object and component first and fills the fields afterwards, so that references may point forward.
class TreeBuilder : AssetReadContext {
public:
    void Build(SceneObject& top, const Json& flat) {
        MakeParts(top, flat);
        for (const auto& [component, fields] : unfilled) {
            // Set before the fields are read, since Resolve searches for references from this
            // object.
            reading = &component->Node();
            try {
                component->GetType().ReadFields(component.GetObject(), *fields, *this);
            } catch (const DataError& error) {
                throw error.Within(fields->Name()).In(reading->FullPath());
            }
        }
    }

private:
    void MakeParts(SceneObject& node, const Json& flat) {
        for (const Json& member : flat.AsObject()) {
            try {
                if (IsComponentKey(member.Name())) {
                    MakeComponent(node, member);
                } else if (const Field* field = SceneObject::StaticType().FindField(member.Name())) {
                    // The object's own fields are plain values without references, so they can be
                    // read before the whole tree exists.
                    field->Read(static_cast<Object*>(&node), member, *this);
                } else if (member.Name() != childrenKey) {
                    throw DataError("unknown member");
                }
            } catch (const DataError& error) {
                throw error.Within(member.Name()).In(node.FullPath());
            }
        }
        // Children come after the object's own members, wherever the key stands in the file.
        if (const Json* children = flat.Find(childrenKey)) {
            for (const Json& child : children->AsArray()) {
                MakeParts(*SceneObject::Create(NameOf(child), &node), child);
            }
        }
    }

    void MakeComponent(SceneObject& node, const Json& fields) {
        const std::string_view key = fields.Name();
        // What follows a '#' only keeps the keys apart: "Foo" and "Foo#2" make two components of
        // the type Foo on one object.
        const Type* type = Type::Find(key.substr(0, key.find('#')));
        if (!type || !type->IsA(Component::StaticType())) {
            throw DataError("unknown component");
        }
        const Ref<Component> component = Cast<Component>(type->Create());
        node.Attach(component);
        // Keeps a pointer to the JSON, not a copy, so the flat tree must outlive this builder.
        unfilled.Add({component, &fields});
    }

    Ref<Object> Resolve(std::string_view reference, const WantedObject& wanted) override {
        const auto [path, named] = Cut(reference);
        // A type named in the reference goes before the one the field asks for. Assets are left to
        // the base class, and the rest is searched for in the tree.
        const Type* type = named ? named : wanted.type;
        if (type && type->IsA(Asset::StaticType())) {
            return AssetReadContext::Resolve(reference, wanted);
        }

        const Ref<SceneObject> node = FindNode(path);
        // Without a named type the object itself is tried first, then its components in order.
        // With one, only components of that type will do, and the first that fits is taken.
        if (!named && wanted.accepts(node.Get())) {
            return node;
        }
        for (const Ref<Component>& component : node->Components()) {
            if ((!named || component->GetType().IsA(*named)) && wanted.accepts(component.Get())) {
                return component;
            }
        }
        throw DataError(Format("\"{0}\" has no {1}", path, type ? type->Name() : "fitting component"));
    }

    /// The path is tried from every object below the reading one, then from every object below its parent, and so on.
    Ref<SceneObject> FindNode(std::string_view path) const {
        if (path.starts_with('@')) {
            return Cast<SceneObject>(Resources::Instance().Require(path.substr(1), SceneObject::StaticType()));
        }
        Ref<SceneObject> found = reading->FindChild(path);
        // A path that starts with '.' is meant from the reading object alone, so it is not tried
        // from others. The upward search ends after the top holder, which has no parent.
        for (Ref<SceneObject> scope = reading; scope && !found && !path.starts_with('.'); scope = scope->Parent()) {
            // The walk does not stop at a match, so the lambda holds on to the first one and skips
            // further lookups.
            scope->Walk(Inactive::Include,
                        [&](const SceneObject& node) { found = found ? found : node.FindChild(path); });
        }
        if (!found) {
            throw DataError(Format("there is no object \"{0}\"", path));
        }
        return found;
    }

    List<std::pair<Ref<Component>, const Json*>> unfilled;
    Ref<SceneObject> reading;
};

Ref<SceneObject> ReadTree(std::string_view path, std::string_view topName) {
    Json flat = Flattener().FlattenFile(path);
    // The top's name comes from the caller. A name left in the JSON would be read as a field and
    // overwrite it, and LayOver sets an empty one on a file that extends another.
    flat.Remove(nameKey);
    // The top has no parent and is not the scene's root, so it and all that is made below it stay
    // inactive while the tree is built.
    const auto top = New<SceneObject>(std::string(topName));
    try {
        TreeBuilder().Build(*top, flat);
    } catch (const DataError& error) {
        throw error.In(Format("{0}.json", path));
    }
    return top;
}

} // namespace

Ref<SceneObject> ReadTemplateFile(std::string_view path) {
    // "Enemies/Bat" gives "Bat". Without a slash, rfind returns npos, and adding 1 wraps it to 0,
    // so the whole path is the name.
    return ReadTree(path, path.substr(path.rfind('/') + 1));
}

Ref<SceneObject> ReadSceneFile(std::string_view path) {
    return ReadTree(path, {});
}

} // namespace ostrel
