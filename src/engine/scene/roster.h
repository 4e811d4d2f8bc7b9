#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orvenfold {

/// A set of components, walked in their `order()`, which may join and leave during the walk. Services keep their
/// running components in one: `Add` in `OnEnable`, `Remove` in `OnDisable`.
template <class T>
class Roster {
public:
    void Add(T& member) {
        const Entry entry{member.order(), &member};
        if (Entry* const place = PlaceOf(entry.order)) {
            if (!place->member) --vacant_;
            *place = entry;
        } else if (newcomers_.empty() && walks_ == 0 && (entries_.empty() || entries_.back().order < entry.order)) {
            entries_.push_back(entry);
        } else {
            newcomers_.push_back(entry);
        }
    }

    void Remove(const T& member) {
        Entry* const place = PlaceOf(member.order());
        if (place && place->member) {
            place->member = nullptr;
            ++vacant_;
        } else if (!place) {
            std::erase_if(newcomers_, [&](const Entry& entry) { return entry.member == &member; });
        }
    }

    int size() const { return static_cast<int>(entries_.size() - vacant_ + newcomers_.size()); }
    bool empty() const { return size() == 0; }

    /// One that leaves during the walk is not visited any more; one that is new waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (walks_ == 0) Tidy();
        const Walk walk(walks_);
        for (const Entry& entry : entries_) {
            if (entry.member) visit(*entry.member);
        }
    }

private:
    struct Entry {
        int64_t order;
        T* member;  // null once it has left; it gets the place back if it returns

        bool operator<(const Entry& other) const { return order < other.order; }
    };

    struct Walk {
        explicit Walk(int& walks) : count(++walks) {}
        ~Walk() { --count; }
        int& count;
    };

    Entry* PlaceOf(int64_t order) {
        const auto place = std::lower_bound(entries_.begin(), entries_.end(), Entry{order, nullptr});
        return place != entries_.end() && place->order == order ? &*place : nullptr;
    }

    void Tidy() {
        if (vacant_ > entries_.size() / 4) {
            std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
            vacant_ = 0;
        }
        if (newcomers_.empty()) return;
        std::sort(newcomers_.begin(), newcomers_.end());
        const auto middle = entries_.insert(entries_.end(), newcomers_.begin(), newcomers_.end());
        std::inplace_merge(entries_.begin(), middle, entries_.end());
        newcomers_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> newcomers_;
    size_t vacant_ = 0;
    int walks_ = 0;
};

}  // namespace orvenfold
