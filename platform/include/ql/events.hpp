#pragma once
// Pointer and frame events. A handler has an identity (owner and key), so
// registering it twice changes nothing and removing it removes it.
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>

namespace ql {

class Clip;

enum class Ev {
    Press,         // pointer down
    Release,       // pointer up
    Click,         // press and release on the same target
    RollOver,      // pointer entered the clip (does not bubble)
    RollOut,       // pointer left the clip (does not bubble)
    PointerLeave,  // pointer left the stage (stage only)
    PointerMove,   // pointer moved (bubbles)
    EnterFrame,    // once a frame tick, to every registered clip
    Wheel,         // desktop wheel, delta in Event::delta (bubbles)
};

const char* eventName(Ev ev);

struct Event {
    Ev type = Ev::Click;
    Clip* target = nullptr;         // the deepest clip hit
    Clip* currentTarget = nullptr;  // the clip whose handler runs
    double stageX = 0, stageY = 0;
    double delta = 0;
    bool stopped = false;
    void stopPropagation() { stopped = true; }
    std::string targetName() const;
    std::string currentTargetName() const;
};

// Identity of a handler: the owner object and a key naming the method.
struct HandlerKey {
    const void* owner = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 32> bits{};
    std::string label;
    bool operator==(const HandlerKey& o) const {
        return owner == o.owner && type == o.type && bits == o.bits && label == o.label;
    }
    template <class M>
    static HandlerKey method(const void* owner, M m) {
        static_assert(sizeof(M) <= 32, "member pointer too large");
        HandlerKey k;
        k.owner = owner;
        k.type = typeid(M);
        std::memcpy(k.bits.data(), &m, sizeof(M));
        return k;
    }
    static HandlerKey named(const void* owner, std::string label) {
        HandlerKey k;
        k.owner = owner;
        k.label = std::move(label);
        return k;
    }
};

using Handler = std::function<void(Event&)>;

}  // namespace ql
