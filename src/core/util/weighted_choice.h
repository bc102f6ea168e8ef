#pragma once

#include <limits>
#include <map>
#include <optional>

#include "engine/base/lists.h"
#include "engine/scene/random.h"

namespace BraskUtils {

// Lays the items end to end over [0, 1), each as long as its share of the weight, and picks the one under the
// selection. A negative weight counts towards the total and steps back, so that a selection can fall on nothing.
template <class List, class GetWeight>
std::optional<int> GetWeightedIndex(const List& items, GetWeight getItemWeight, float selection) {
    float total = 0.0f;
    for (const auto& item : items) total += std::abs(static_cast<float>(getItemWeight(item)));
    const float scale = total < std::numeric_limits<float>::min() ? 1.0f : 1.0f / total;

    selection = Clamp01(selection);
    float lower = 0.0f;
    std::optional<int> lastWithWeight;
    bool anyNegative = false;
    for (int index = 0; index < Count(items); ++index) {
        const auto weight = static_cast<float>(getItemWeight(items[index]));
        const float upper = lower + weight * scale;
        if (lower <= selection && selection < upper) return index;
        lower = upper;
        anyNegative |= weight < 0.0f;
        if (weight > 0.0f) lastWithWeight = index;
    }
    // Rounding can end the last range just short of 1.
    return selection < 1.0f && !anyNegative ? lastWithWeight : std::nullopt;
}

template <class List, class GetWeight>
std::optional<int> GetWeightedIndex(const List& items, GetWeight getItemWeight) {
    return GetWeightedIndex(items, getItemWeight, Random::Fraction());
}

template <class List, class GetWeight>
std::optional<typename List::value_type> GetWeightedItem(const List& items, GetWeight getItemWeight, float selection) {
    const auto index = GetWeightedIndex(items, getItemWeight, selection);
    return index ? std::optional(items[*index]) : std::nullopt;
}

template <class List, class GetWeight>
std::optional<typename List::value_type> GetWeightedItem(const List& items, GetWeight getItemWeight) {
    return GetWeightedItem(items, getItemWeight, Random::Fraction());
}

}  // namespace BraskUtils

namespace Tolvane {

// Remembers weights that are costly to work out.
template <class T>
class WeightCache {
public:
    // False when it cannot tell yet; what it wrote is then used once, and it is asked again next time.
    using Calculator = std::function<bool(const T& item, float& weight)>;

    explicit WeightCache(Calculator calculator = nullptr, const std::vector<T>& startingItems = {})
        : calculatorCallback(std::move(calculator)) {
        CalculateItemWeights(startingItems);
    }

    float GetItemWeight(const T& item) {
        if (const auto found = cachedWeights.find(item); found != cachedWeights.end()) return found->second;
        float weight = 0.0f;
        if (calculatorCallback && calculatorCallback(item, weight)) cachedWeights[item] = weight;
        return weight;
    }
    void CalculateItemWeights(const std::vector<T>& items) {
        for (const T& item : items) GetItemWeight(item);
    }

    void SetCalculatorCallback(Calculator calculator) { calculatorCallback = std::move(calculator); }
    void Clear() { cachedWeights.clear(); }
    bool RemoveEntry(const T& item) { return cachedWeights.erase(item) > 0; }

private:
    std::map<T, float> cachedWeights;
    Calculator calculatorCallback;
};

}  // namespace Tolvane
