#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "utils/grid.h"

namespace Utils {

/// The circled numerals 1 to 50.
extern const std::array<std::string_view, 50> enclosedNumerics;

/// Nothing for a number outside 1 to 50.
std::optional<std::string_view> GetEnclosedNumeric(int num);
inline std::optional<std::string_view> TryGetEnclosedNumeric(int num) { return GetEnclosedNumeric(num); }

/// The least int for a text that is no circled numeral.
int GetNumber(std::string_view enclosedNumeric);
std::optional<int> TryGetNumber(std::string_view enclosedNumeric);

/// "playerUpgradeId" gives "player_upgrade_id". Only an ASCII pair breaks, and every letter is lower-cased, "Ä" too.
std::string ToSnakeCase(std::string_view str);

/// Cells are [column, row]; those that a short row does not reach hold nothing.
using TextGrid = Grid2<std::optional<std::string>>;
using TextCellTest = std::function<bool(const std::optional<std::string>& text, const Engine::Vector2Int& cell)>;

/// Empty rows are dropped, empty cells kept.
TextGrid Get2dMap(std::string_view str, std::string_view columnSeparete, std::string_view rowSeparete);

/// The cells that pass the test, row by row. Logs every cell that it visits.
Sequence<Engine::Vector2Int> ToVector2Ints(const TextGrid& map, TextCellTest test);

} // namespace Utils
