#pragma once

#include <string>
#include <string_view>

#include "engine/tween/tween.h"
#include "toolkit/components/qm_behaviour.h"

namespace Engine {
class Graphic;
class InputField;
class Label;
class RawImage;
class RectTransform;
class Texture;
} // namespace Engine

namespace Quillmoor::Prototype {

class TextureBundle;

/// One row of a ranking or a matching: rank, flag, name and score. The player's own name may be editable.
class PlayerRankingItem final : public QmBehaviour {
public:
    static constexpr std::string_view DefaultFlag = "United States of America";

    static void Describe(Engine::Fields<PlayerRankingItem>& fields);

    Engine::Ref<TextureBundle> flagTextureBundle() const { return _flagTextureBundle; }
    Engine::RectTransform& rectTransform() const;
    int rankNumber() const { return _rankNumber; }
    Engine::Ref<Engine::Texture> flagTexture() const;
    /// The name as the row shows it, in the field or on the label.
    std::string playerName() const;

    /// An unknown or empty flag name shows the default flag. Throws when the bundle has not even that.
    void Prepare(int rankNumber, std::string_view flagTextureName, bool isInputField, std::string_view playerName,
                 int score);
    /// A made-up opponent: a random flag and a random name.
    void PrepareForNpc(int rankNumber, int score);
    /// Keeps its place in a list, for that rank, and shows nothing. The content root must lie below the row.
    void PrepareBlank(int rankNumber);
    /// The row's content slides home from there; ease and delay are the caller's.
    Tween::Handle SlideIn(const Engine::Vector2& fromAnchorPosition, float duration);

private:
    Engine::Ref<Engine::RectTransform> _contentRoot;
    /// Not used by the row itself.
    Engine::Ref<Engine::Graphic> _foreground;
    Engine::Ref<Engine::Label> _rankNumberLabel;
    Engine::Ref<Engine::RawImage> _flagIcon;
    Engine::Ref<TextureBundle> _flagTextureBundle;
    Engine::Ref<Engine::Label> _playerName;
    Engine::Ref<Engine::InputField> _playerNameField;
    Engine::Ref<Engine::Label> _score;

    int _rankNumber = 0;
};

/// A uniformly random entry; throws, naming what is missing, when there is none.
std::string PickRandom(const std::vector<std::string>& choices, std::string_view what);

} // namespace Quillmoor::Prototype
