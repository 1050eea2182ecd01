#pragma once

#include "engine/math/scalar.h"
#include "toolkit/collections/serializable_dictionary.h"

namespace VavuroVero {

/// Units by resource id: a wallet, a price, a recipe.
using Amounts = Quillmoor::SerializableDictionary<int, int>;

inline int AmountOf(const Amounts& amounts, int id) { return amounts.TryGetValue(id).value_or(0); }

/// Stops at the limits of int.
inline int SaturatingSum(int a, int b) { return Engine::Math::Saturate(static_cast<long long>(a) + b); }
inline int SaturatingProduct(int a, int b) { return Engine::Math::Saturate(static_cast<long long>(a) * b); }

/// A missing id starts at 0.
inline void AddAmount(Amounts& amounts, int id, int change) {
    amounts.Set(id, SaturatingSum(AmountOf(amounts, id), change));
}

inline int TotalOf(const Amounts& amounts) {
    int total = 0;
    for (const auto& [id, amount] : amounts) total = SaturatingSum(total, amount);
    return total;
}

/// Each id as often as its amount.
inline std::vector<int> ToIds(const Amounts& amounts) {
    std::vector<int> ids;
    for (const auto& [id, amount] : amounts) ids.insert(ids.end(), static_cast<size_t>(std::max(amount, 0)), id);
    return ids;
}

} // namespace VavuroVero
