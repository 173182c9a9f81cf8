/*
 * Looks a converter up by name, has it turn the icon's name into a sprite, and casts the object it
 * answers to Sprite.
 */
#include "client/presentation/effects/IconSprite.h"

#include "engine/core/Reflect.h"
#include "engine/render/Sprite.h"
#include "framework/converters/ValueConverterProvider.h"

namespace ostrel {

Ref<Sprite> IconSprite(const std::string& iconName, std::string_view converterName) {
    const Ref<IValueConverter> converter = ValueConverterProvider::Instance().GetValueConverter(converterName);
    return Cast<Sprite>(converter->Convert(iconName, DeclaredType::Of<Ref<Sprite>>()).GetObject());
}

} // namespace ostrel
