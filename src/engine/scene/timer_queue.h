#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace orvenfold {

/// Things that fall due at a game time, and cost nothing until then.
template <class T>
class TimerQueue {
public:
    /// Seconds. Times are sums of rounded frame lengths; without some slack, sixty frames could miss a second.
    static constexpr double slack = 1e-6;

    void Add(double time, T item) {
        heap_.push_back({time, ++lastSerial_, std::move(item)});
        std::push_heap(heap_.begin(), heap_.end(), Later());
    }

    /// Appends what is due to `due`: the earliest first, and those of equal time in the order of adding.
    void TakeDue(double now, std::vector<T>& due) {
        while (!heap_.empty() && heap_.front().time <= now + slack) {
            std::pop_heap(heap_.begin(), heap_.end(), Later());
            due.push_back(std::move(heap_.back().item));
            heap_.pop_back();
        }
    }

    template <class Predicate>
    long CountIf(Predicate counts) const {
        return static_cast<long>(std::ranges::count_if(heap_, [&](const Entry& entry) { return counts(entry.item); }));
    }

    /// Drops the items that were called off. It only looks when the queue has doubled, so it can be called every frame.
    template <class Predicate>
    void Prune(Predicate calledOff) {
        if (heap_.size() < pruneAt_) return;
        std::erase_if(heap_, [&](const Entry& entry) { return calledOff(entry.item); });
        std::make_heap(heap_.begin(), heap_.end(), Later());
        pruneAt_ = 2 * heap_.size() + 64;
    }

private:
    struct Entry {
        double time;
        uint64_t serial;
        T item;
    };
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.time != b.time ? a.time > b.time : a.serial > b.serial;
        }
    };

    std::vector<Entry> heap_;
    uint64_t lastSerial_ = 0;
    size_t pruneAt_ = 64;
};

}  // namespace orvenfold
