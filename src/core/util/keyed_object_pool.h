#pragma once

#include <map>
#include <vector>

#include "engine/base/log.h"
#include "engine/scene/node.h"

// Keeps a stock of each of several templates, by key, and grows a stock that runs out. An instance is free while its
// node is hidden.
template <class T>
class ObjectPool : public Component {
public:
    using Template = std::function<void(Node&)>;

    int increaseByAtCapacity = 1;
    int basePoolSize = 1;
    std::vector<int> index;  // The key of each template.
    std::vector<Template> items;

    void Initialise() {
        pool.clear();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto [stock, isNew] = pool.emplace(index.at(i), Stock{items[i], {}});
            if (!isNew) throw std::invalid_argument(fmt::format("The pool has the key {} twice", index[i]));
            Grow(stock->second, basePoolSize);
        }
    }

    // A hidden instance, for the caller to show. Empty for an unknown key.
    Ref<T> GetItemFromPool(int key) {
        if (!pool.contains(key)) {
            Log::Error("Pool doesn't contain {}", key);
            return nullptr;
        }
        for (const Ref<T>& instance : pool[key].instances) {
            if (instance && !instance->GetNode().IsActive()) return instance;
        }
        Log::Info("Pool {} has reached capacity, increasing size by {}", key, increaseByAtCapacity);
        return IncreasePoolSize(key);
    }

    Ref<T> IncreasePoolSize(int key) {
        Stock& stock = pool.at(key);
        const std::size_t firstNew = stock.instances.size();
        Grow(stock, increaseByAtCapacity);
        return stock.instances.at(firstNew);
    }

private:
    struct Stock {
        Template build;
        std::vector<Ref<T>> instances;
    };

    void Grow(Stock& stock, int count) {
        for (int i = 0; i < count; ++i) {
            Node& node = Instantiate(GetNode(), "Pooled", stock.build);
            node.SetActive(false);
            stock.instances.push_back(node.Get<T>());
        }
    }

    std::map<int, Stock> pool;
};
