/*
 * Connects model values to the look of map objects. SpriteBinder and MaterialBoolSelector first
 * find the component they work on, then bind paths to its properties or to setters here that have
 * to make a choice, such as a material looked up by name. InstantiteTemplateBinder instead
 * replaces a whole child object when its value is set.
 */
#include "client/presentation/figures/MapBinders.h"

#include "engine/core/Reflect.h"
#include "engine/io/Resources.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

OSTREL_REFLECT(SpriteBinder) {
    OSTREL_FIELDS(spriteSourcePath, colorSourcePath, materialSourcePath, layerSourcePath, sortingGroup,
                  spriteConverterName, spriteRenderMaterials);
    OSTREL_WRITE_ONLY(CurSpriteRenderMaterial, OrderInLayer);
}

void SpriteBinder::CreateBinding() {
    target = Node().Find<SpriteRenderer>();
    if (!spriteSourcePath.empty()) {
        const auto converter = ValueConverterProvider::Instance().GetValueConverter(spriteConverterName);
        Bind(New<Binding>(spriteSourcePath, &*target, "Sprite", converter));
    }
    if (!colorSourcePath.empty()) {
        Bind(New<Binding>(colorSourcePath, &*target, "Color"));
    }
    BindIfSet(materialSourcePath, *this, "CurSpriteRenderMaterial");
    BindIfSet(layerSourcePath, *this, "OrderInLayer");
}

void SpriteBinder::SetCurSpriteRenderMaterial(const std::string& name) {
    for (const SpriteRenderMaterial& entry : spriteRenderMaterials) {
        // The first entry with the name wins.
        if (entry.name == name) {
            return target->SetMaterial(entry.material);
        }
    }
}

void SpriteBinder::SetOrderInLayer(int value) {
    if (sortingGroup) {
        sortingGroup->SetSortingOrder(value);
    } else if (target) {
        target->SetSortingOrder(value);
    }
}

OSTREL_REFLECT(TransformBinder) {
    OSTREL_FIELDS(localScalePath);
}

OSTREL_REFLECT(MaterialBoolSelector) {
    OSTREL_FIELDS(path, inverse, color, material);
    OSTREL_WRITE_ONLY(IsEnabled);
}

void MaterialBoolSelector::CreateBinding() {
    graphic = RequireControl<Graphic>();
    if (graphic) {
        // The defaults are read before the binding is made, because SetIsEnabled overwrites both
        // on the graphic.
        defaultColor = graphic->Color();
        defaultMaterial = graphic->Material();
        Bind(path, "IsEnabled");
    }
}

void MaterialBoolSelector::SetIsEnabled(bool value) {
    // With inverse set, a false flag selects the other look, since false != true holds.
    const bool selected = value != inverse;
    graphic->SetMaterial(selected ? material : defaultMaterial);
    graphic->SetColor(selected ? color : defaultColor);
}

OSTREL_REFLECT(InstantiteTemplateBinder) {
    OSTREL_FIELDS(path, resourcePath, content, offset);
    OSTREL_WRITE_ONLY(Template);
}

void InstantiteTemplateBinder::SetTemplate(Value value) {
    // The last copy goes first, whatever the new value is, so even the same name gives a fresh
    // copy, and a name that does not load leaves none.
    if (const Weak<SceneObject> last = std::exchange(oldInstance, nullptr)) {
        last->Destroy();
    }
    const std::string name = value.ToString();
    if (name.empty()) {
        return;
    }
    // With the prefix "Zone/", the name "Lake" loads "Zone/Lake".
    if (const Ref<SceneObject> source = Resources::Instance().Load<SceneObject>(resourcePath + name)) {
        oldInstance = source->Instantiate(content ? content.Get() : &Node());
        oldInstance->SetLocalPosition(offset);
    }
}

} // namespace ostrel
