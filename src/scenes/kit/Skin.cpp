/*
 * Finds a sprite's picture by name. In theme 0 it tries the theme0 folder first, and a name with
 * no picture there falls through to the shared one.
 */
#include "scenes/kit/Skin.h"

#include "data/GameData.h"
#include "engine/ui/Image.h"
#include "platform/Format.h"
#include "platform/Platform.h"
#include "platform/Resources.h"

namespace lexmoor::skin {

PictureRef Sprite(std::string_view name) {
    if (GameData::Theme() == 0) {
        if (PictureRef flat = platform().resources->LoadPicture(Format("Sprites/theme0/{0}", name))) return flat;
    }
    return LoadPicture(Format("Sprites/{0}", name));
}

}  // namespace lexmoor::skin
