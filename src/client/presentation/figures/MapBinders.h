#pragma once

#include "engine/core/reflection/Macros.h"
#include "engine/render/Material.h"
#include "framework/binding/Binder.h"

namespace ostrel {

class Graphic;
class SortingGroup;
class SpriteRenderer;

struct SpriteRenderMaterial {
    std::string name;
    Ref<Material> material;

    OSTREL_STRUCT(name, material)
};

/// Binds the picture, colour, material and drawing order of the sprite renderer on its object.
class SpriteBinder : public Binder {
    OSTREL_OBJECT(SpriteBinder, Binder)
public:
    /// A name that is not listed changes nothing.
    void SetCurSpriteRenderMaterial(const std::string& name);
    void SetOrderInLayer(int value);

private:
    void CreateBinding() override;

    std::string spriteSourcePath;
    std::string colorSourcePath;
    std::string materialSourcePath;
    std::string layerSourcePath;
    /// Takes the order in place of the renderer.
    Weak<SortingGroup> sortingGroup;
    std::string spriteConverterName;
    List<SpriteRenderMaterial> spriteRenderMaterials;

    Weak<SpriteRenderer> target;
};

class TransformBinder : public Binder {
    OSTREL_OBJECT(TransformBinder, Binder)
private:
    void CreateBinding() override { BindIfSet(localScalePath, Node(), "LocalScale"); }

    std::string localScalePath;
};

/// Gives the graphic on its object another material and colour while a flag holds.
class MaterialBoolSelector : public Binder {
    OSTREL_OBJECT(MaterialBoolSelector, Binder)
public:
    void SetIsEnabled(bool value);

private:
    void CreateBinding() override;

    std::string path;
    bool inverse = false;
    Color color = Color::White();
    Ref<Material> material;

    Weak<Graphic> graphic;
    Ref<Material> defaultMaterial;
    Color defaultColor;
};

/// Keeps one copy of the template that the model names.
class InstantiteTemplateBinder : public Binder {
    OSTREL_OBJECT(InstantiteTemplateBinder, Binder)
public:
    /// None or an empty name only removes the last copy.
    void SetTemplate(Value value);

private:
    void CreateBinding() override { Bind(path, "Template"); }

    std::string path;
    /// Goes before the name, as "Zone/" does.
    std::string resourcePath;
    /// The copy's parent, if not this object.
    Weak<SceneObject> content;
    Vector3 offset;

    Weak<SceneObject> oldInstance;
};

} // namespace ostrel
