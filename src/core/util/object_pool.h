#pragma once

#include <span>
#include <vector>

#include "core/util/transforms.h"
#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace Tolvane {

// Hands out items and takes them back, making new ones up to a limit. An Item is a handle that can be empty, such as a
// Ref or a shared pointer; one that has become empty is dropped.
template <class Item>
class ObjectPool {
public:
    using Listener = std::function<void(Item)>;
    using Predicate = std::function<bool(const Item&)>;

    // A negative limit is none.
    explicit ObjectPool(std::function<Item()> onCreate, Listener onEnabled = {}, Listener onDisabled = {},
                        Listener onDestroy = {}, int poolLimit = -1)
        : onCreateItem(std::move(onCreate)), limit(poolLimit) {
        if (!onCreateItem) throw std::invalid_argument("_onCreate");
        OnEnabled.Subscribe(std::move(onEnabled));
        OnDisabled.Subscribe(std::move(onDisabled));
        OnDestroy.Subscribe(std::move(onDestroy));
    }

    int AliveObjects() const { return alive; }
    int PoolLimit() const { return limit; }
    const Item& operator[](int position) const {
        if (position >= alive) throw std::out_of_range("No item is in use at this position of the pool");
        return itemPool.at(position);
    }

    // Empty when the pool is full.
    Item GetNextItem() {
        while (alive < Count(itemPool) && !itemPool[alive]) itemPool.erase(itemPool.begin() + alive);
        if (alive == Count(itemPool) && !Grow()) return {};
        Item item = itemPool[alive++];
        OnEnabled(item);
        return item;
    }

    // False for an item that is not in use. The last one in use takes its place.
    bool ReturnItem(Item item) {
        const int position = FindIndex([&item](const Item& other) { return other == item; });
        if (position < 0) return false;
        std::swap(itemPool[position], itemPool[--alive]);
        OnDisabled(item);
        return true;
    }

    void ResetPool(bool destroyItems = false) {
        DropEmptyItems();
        const int wereInUse = std::exchange(alive, 0);
        const std::vector<Item> items = destroyItems ? std::exchange(itemPool, {}) : itemPool;
        if (!destroyItems) {
            for (int i = wereInUse - 1; i >= 0; --i) OnDisabled(items[i]);
            return;
        }
        for (int i = 0; i < Count(items); ++i) {
            if (i < wereInUse) OnDisabled(items[i]);
            OnDestroy(items[i]);
        }
    }

    // Among the items in use.
    int FindIndex(const Predicate& predicate, int startIndex = 0) const {
        for (int i = startIndex; i < alive; ++i) {
            if (itemPool.at(i) && predicate(itemPool[i])) return i;
        }
        return -1;
    }
    Item Find(const Predicate& predicate, int startIndex = 0) const {
        const int position = FindIndex(predicate, startIndex);
        return position < 0 ? Item{} : itemPool[position];
    }

    Event<Item> OnCreated;
    Event<Item> OnEnabled;
    Event<Item> OnDisabled;
    Event<Item> OnDestroy;

private:
    bool IsFull() const { return limit >= 0 && Count(itemPool) >= limit; }

    bool Grow() {
        if (IsFull()) DropEmptyItems();
        if (IsFull()) {
            Log::Error("Unable to create a new pool entry for use. The pool has reached the maximum size of {}", limit);
            return false;
        }
        const Item item = onCreateItem();
        if (!item) throw std::runtime_error("Unable to create a new item of type T for the pool");
        OnCreated(item);
        itemPool.push_back(item);
        return true;
    }

    void DropEmptyItems() {
        const auto isEmpty = [](const Item& item) { return !item; };
        alive -= static_cast<int>(std::count_if(itemPool.begin(), itemPool.begin() + alive, isEmpty));
        std::erase_if(itemPool, isEmpty);
    }

    std::vector<Item> itemPool;  // Those in use come first.
    std::function<Item()> onCreateItem;
    int alive = 0;
    int limit;
};

// A pool of components whose nodes are shown while they are in use.
template <class U>
ObjectPool<Ref<U>> CreateMonoPool(std::function<Ref<U>()> onCreate, int poolLimit = -1) {
    return ObjectPool<Ref<U>>(
        std::move(onCreate), [](Ref<U> item) { item->GetNode().SetActive(true); },
        [](Ref<U> item) { item->GetNode().SetActive(false); }, [](Ref<U> item) { item->GetNode().Destroy(); },
        poolLimit);
}

template <class U>
ObjectPool<Ref<U>> CreateMonoPool(const std::function<void(Node&)>& build, Ref<Node> parent = nullptr,
                                  int poolLimit = -1) {
    const auto create = [build, parent] {
        Node& node = Instantiate(parent ? *parent : World::Current().Root(), "Pooled", build);
        BraskUtils::Reset(node);
        return node.Get<U>();
    };
    return CreateMonoPool<U>(std::function<Ref<U>()>(create), poolLimit);
}

}  // namespace Tolvane
