/*
 * Splits a text into characters, looks each one up in a dictionary of sprites and shows it in an
 * image. The images form a pool: an update hides them all, then takes hidden ones again and makes
 * a new one only when none is left. The dictionary is built at the first update and kept, so keys
 * added to the bundle later are not seen.
 */
#include "behaviours/widgets/sprite_label.h"

#include "engine/content/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Quillmoor {
using namespace Engine;

namespace {

std::vector<std::string> SplitCharacters(std::string_view text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character in UTF-8, so the two bytes C3 A9 stay
        // together.
        const bool continues = (byte & 0xC0) == 0x80 && !characters.empty();
        if (!continues) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

} // namespace

void SpriteLabel::Describe(Fields<SpriteLabel>& fields) {
    fields.Add("_bundle", &SpriteLabel::_bundle);
    fields.Add("_root", &SpriteLabel::_root);
    fields.Add("_prefab", &SpriteLabel::_prefab);
    fields.Add("_images", &SpriteLabel::_images);
    fields.Add("_text", &SpriteLabel::_text);
    fields.Add("_offsetSizeRatio", &SpriteLabel::_offsetSizeRatio);
    fields.Method("UpdateImages", static_cast<void (SpriteLabel::*)()>(&SpriteLabel::UpdateImages));
}

void SpriteLabel::UpdateImages(std::string_view text) {
    _text = text;
    UpdateImages();
}

void SpriteLabel::UpdateImages() {
    if (!_dictInternal) _dictInternal = _bundle->BuildDictionary();
    // Comes first, because the loops over the images use them without a check.
    std::erase_if(_images, [](const Ref<Image>& image) { return !image; });
    for (const Ref<Image>& image : _images) image->gameObject().SetActive(false);

    for (const std::string& character : SplitCharacters(_text)) {
        if (!_dictInternal->contains(character)) continue;
        Image& image = TakeHiddenImage();
        // Must happen before the next image is taken, or the same one would be found again.
        image.gameObject().SetActive(true);
        image.SetSprite(_dictInternal->at(character));
        if (image.sprite()) {
            image.SetNativeSize();
            image.rectTransform().SetSizeDelta(image.rectTransform().sizeDelta() * _offsetSizeRatio);
        }
        // The pool's order need not be the order on the root, so each image moves to the end in
        // turn.
        image.transform().SetAsLastSibling();
    }
}

Image& SpriteLabel::TakeHiddenImage() {
    for (const Ref<Image>& image : _images) {
        if (!image->gameObject().isActiveSelf()) return *image;
    }
    return *_images.emplace_back(Instantiate(_prefab, _root->transform()));
}

} // namespace Quillmoor
