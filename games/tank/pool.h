#pragma once

#include "engine/engine.h"

namespace vantorel::Tank {

/// Hands out copies of a template: new ones until the pool is full, and after that the inactive
/// ones again. Whoever takes a copy activates it, and deactivating it gives it back.
template <class T>
class ObjectPoolManager : public Component {
public:
    /// What the pool is filled from. Its copies are made at the top of the scene.
    Template objectPrefab;
    int initialPoolSize = 10;
    /// Seconds, for `DisableAfterTime`.
    float objectLifetime = 5;

    /// A new, inactive copy while the pool has room; once it is full, the first inactive copy from
    /// the cursor to the end, or null. The search does not go round to the start: what is taken
    /// gives itself back in time, so the pool never jams.
    T* GetObjectFromPool() {
        if (std::ssize(objectPool) < initialPoolSize) {
            T& made = scene().spawn(objectPrefab, {.active = false}).template get<T>();
            objectPool.emplace_back(made);
            return &made;
        }
        for (int index = no; index < std::ssize(objectPool); ++index) {
            const Ref<T>& pooled = objectPool[static_cast<std::size_t>(index)];
            if (!pooled || pooled->object().activeSelf()) continue;
            no = index + 1 < std::ssize(objectPool) ? index + 1 : 0;
            return pooled.get();
        }
        return nullptr;
    }

    void DisableAllObjectsInPool() {
        for (const Ref<T>& pooled : objectPool) {
            if (pooled && pooled->object().activeSelf()) pooled->object().setActive(false);
        }
    }

    Routine DisableAfterTime(Ref<T> pooled) {
        co_await seconds(objectLifetime);
        if (pooled) pooled->object().setActive(false);
    }

    /// Where the next search begins.
    int cursor() const { return no; }
    int size() const { return static_cast<int>(objectPool.size()); }

protected:
    int no = 0;
    std::vector<Ref<T>> objectPool;
};

} // namespace vantorel::Tank
