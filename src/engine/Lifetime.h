#pragma once

#include <cstdint>
#include <vector>

namespace lexmoor {

/// Names one lifetime. It can be kept and asked for ever. The default one was never alive.
class LifeId {
public:
    bool operator==(const LifeId&) const = default;
    bool IsAlive() const { return generation_ != 0 && generations_[slot_] == generation_; }

private:
    friend class Lifetime;

    static inline std::vector<uint32_t> generations_;
    static inline std::vector<uint32_t> freeSlots_;

    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

/// The base of whatever handles point at and listeners belong to. Main thread only.
class Lifetime {
public:
    Lifetime();
    ~Lifetime() { EndLife(); }
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    LifeId Life() const { return id_; }

protected:
    /// From now on every handle to this is empty.
    void EndLife();
    void BeginLife();

private:
    LifeId id_;
};

/// A lifetime that can be ended and begun again: "while this stays enabled".
class Span : public Lifetime {
public:
    void Renew() {
        EndLife();
        BeginLife();
    }
};

}  // namespace lexmoor
