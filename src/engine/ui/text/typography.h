#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/content/asset.h"
#include "engine/ui/text/font.h"

namespace Engine {

class Sprite;

/// The asset "Settings/Text".
class TextSettings final : public Asset {
public:
    static void Describe(Fields<TextSettings>& fields);

    /// Files of the content folder or absolute paths, in order of preference.
    std::vector<std::string> fonts{"/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf",
                                   "/usr/share/fonts/opentype/mplus/Mplus1-ExtraBold.otf"};
    /// The zero of Dosis has a dot in it, which makes a small price hard to read.
    bool drawsZeroAsO = true;
    /// Where <sprite name="X"> looks for X.
    std::string spriteFolder = "Sprites/Inline";
};

/// What all labels share.
class Typography {
public:
    Typography();

    Font& font() { return _font; }
    /// One that does not exist is logged, once.
    Ref<Sprite> FindSprite(const std::string& name);

private:
    Ref<TextSettings> _settings;
    Font _font;
    std::map<std::string, Ref<Sprite>> _sprites;
};

} // namespace Engine
