/*
 * Fills one pooled row from plain values. `Prepare` sets every part the row shows, so nothing of
 * its last use remains, and `PrepareForNpc` goes through it with a random flag and name.
 * `PrepareBlank` only hides the content until the next `Prepare`. Hiding and sliding both act on
 * the content root, which leaves the row's own place in a layout alone.
 */
#include "prototype/ranking/player_ranking_item.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/tweens.h"
#include "prototype/ranking/player_name.h"
#include "prototype/ranking/texture_bundle.h"
#include "utils/random.h"

namespace Quillmoor::Prototype {

using namespace Engine;

// `what` serves only the message, so a missing flag list and a missing name list can be told
// apart.
std::string PickRandom(const std::vector<std::string>& choices, std::string_view what) {
    if (choices.empty()) throw std::runtime_error(fmt::format("There are no {} to choose from.", what));
    return Utils::GetRandom(choices);
}

void PlayerRankingItem::Describe(Fields<PlayerRankingItem>& fields) {
    fields.Add("_contentRoot", &PlayerRankingItem::_contentRoot);
    fields.Add("_foreground", &PlayerRankingItem::_foreground);
    // The field's name differs from its member here: in the code `_rankNumber` is the plain
    // integer, and this is the label that shows it.
    fields.Add("_rankNumber", &PlayerRankingItem::_rankNumberLabel);
    fields.Add("_flagIcon", &PlayerRankingItem::_flagIcon);
    fields.Add("_flagTextureBundle", &PlayerRankingItem::_flagTextureBundle);
    fields.Add("_playerName", &PlayerRankingItem::_playerName);
    fields.Add("_playerNameField", &PlayerRankingItem::_playerNameField);
    fields.Add("_score", &PlayerRankingItem::_score);
}

RectTransform& PlayerRankingItem::rectTransform() const { return *ReturnOrGet<RectTransform>(); }

// Read from the icon, so after a fallback it is the default flag's texture, not the one asked for.
Ref<Texture> PlayerRankingItem::flagTexture() const { return _flagIcon->texture; }

// `Prepare` leaves either the field or the label active, and that decides which text counts. A row
// without a field uses the label.
std::string PlayerRankingItem::playerName() const {
    const bool isFieldShown = _playerNameField && _playerNameField->gameObject().isActiveSelf();
    return isFieldShown ? _playerNameField->text() : _playerName->text();
}

void PlayerRankingItem::Prepare(int rankNumber, std::string_view flagTextureName, bool isInputField,
                                std::string_view playerName, int score) {
    _rankNumber = rankNumber;
    _contentRoot->gameObject().SetActive(true);
    _rankNumberLabel->SetText(std::to_string(rankNumber));

    const std::string flag(flagTextureName.empty() ? DefaultFlag : flagTextureName);
    Ref<Texture> texture;
    // The default is looked up only when the first name fails, and the error comes only when both
    // do.
    if (!_flagTextureBundle->TryGetValue(flag, texture) &&
        !_flagTextureBundle->TryGetValue(std::string(DefaultFlag), texture)) {
        throw std::runtime_error(fmt::format("The flag bundle {} has neither \"{}\" nor \"{}\".",
                                             _flagTextureBundle->name(), flag, DefaultFlag));
    }
    _flagIcon->texture = texture;

    // The field is optional for a row that merely shows a name, but a row prepared as editable
    // must have one.
    if (_playerNameField) _playerNameField->gameObject().SetActive(isInputField);
    _playerName->gameObject().SetActive(!isInputField);
    if (isInputField) {
        _playerNameField->SetText(std::string(playerName));
    } else {
        _playerName->SetText(playerName);
    }
    _score->SetText(std::to_string(score));
}

void PlayerRankingItem::PrepareForNpc(int rankNumber, int score) {
    const std::string flag = PickRandom(_flagTextureBundle->keyList(), "flags");
    const std::string name = PickRandom(PlayerName::names(), "player names");
    Prepare(rankNumber, flag, false, name, score);
}

// The rank is kept although nothing shows it, because the ranking counts on from the ranks of the
// rows in its mask, blank ones included.
void PlayerRankingItem::PrepareBlank(int rankNumber) {
    _rankNumber = rankNumber;
    _contentRoot->gameObject().SetActive(false);
}

Tween::Handle PlayerRankingItem::SlideIn(const Vector2& fromAnchorPosition, float duration) {
    // Home is the anchored position (0, 0), whatever the starting point.
    return Tween::AnchoredMove(_contentRoot, {0, 0}, duration).From(fromAnchorPosition);
}

} // namespace Quillmoor::Prototype
