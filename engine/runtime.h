#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/core/device.h"
#include "engine/graphics/draw_list.h"
#include "engine/storage/settings.h"
#include "engine/storage/store.h"

namespace vantorel {

/// The machine under the engine. Each must outlive it; whatever is left null is its quiet base
/// class.
struct Host {
    Device* device = nullptr;
    Speaker* speaker = nullptr;
    Typeface* typeface = nullptr;
    Gallery* gallery = nullptr;
    Disk* disk = nullptr;
    Secrets* secrets = nullptr;
    Settings settings;
    /// Every random draw of the run descends from this.
    std::uint64_t seed = 1;
};

/// One run of the program. There is one at a time, and `scene()`, `clock()` and the like are its
/// parts.
class Engine {
public:
    explicit Engine(Host host = {});
    /// Tells every component of the quit, destroys everything and flushes the store.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one logic frame.
    void frame();
    /// Makes the picture. `pixel` is the size of a device pixel in logical pixels, and `ahead` the
    /// real seconds since the last logic frame ended.
    void draw(DrawList& list, float pixel = 1, double ahead = 0);
    /// Losing the focus cancels every touch.
    void setFocus(bool focused);
    bool focused() const;
    /// The programming errors caught so far (see `guarded`).
    std::vector<std::string> faults() const;

    /// The run's own value of type `T`, made at its first use: a static that does not outlast the
    /// run.
    template <class T>
    T& shared() {
        std::shared_ptr<void>& value = shared_[typeid(T)];
        if (!value) value = std::make_shared<T>();
        return *static_cast<T*>(value.get());
    }

    struct Members;

private:
    void stepPhysics();

    std::unique_ptr<Members> members_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> shared_;
};

Engine& engine();

} // namespace vantorel
