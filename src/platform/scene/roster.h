// An ordered list that its members join and leave in constant time, even while it is being walked.
// Each member keeps its own slot number, which is -1 while it is not listed. Beside each member the list may keep a
// little of its own, which a walk reads without touching the member; it starts afresh whenever the member joins.
#pragma once

#include <cstdint>
#include <vector>

struct NothingKept {};

template <class T, class Kept = NothingKept>
class Roster {
public:
    void Add(T& member, std::int32_t& slot) {
        if (slot >= 0) return;
        slot = static_cast<std::int32_t>(entries_.size());
        entries_.push_back({&member, &slot});
    }

    void Remove(std::int32_t& slot) {
        if (slot < 0) return;
        entries_[slot].member = nullptr;
        slot = -1;
        ++gaps_;
    }

    // Members that join during the walk are left for the next one.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            if (T* member = entries_[i].member) visit(*member);
        }
    }

    // Appends the slots, in order, of the members that `choose` picks by what is kept beside them alone, so that a
    // walk over a crowd touches none of those that it passes over.
    template <class Choose>
    void Pick(std::vector<std::int32_t>& slots, Choose choose) const {
        // Without a branch, since which are picked is as good as random.
        size_t picked = slots.size();
        slots.resize(picked + entries_.size());
        for (size_t i = 0, count = entries_.size(); i < count; ++i) {
            slots[picked] = static_cast<std::int32_t>(i);
            picked += entries_[i].member != nullptr && choose(entries_[i].kept);
        }
        slots.resize(picked);
    }

    // A slot keeps its member until it leaves, and is not given to another until Compact.
    T* At(std::int32_t slot) const { return entries_[slot].member; }  // null once it has left

    Kept& KeptFor(std::int32_t slot) { return entries_[slot].kept; }  // of a listed member

    bool IsEmpty() const { return entries_.size() == gaps_; }

    // Closes the gaps once they are worth it. Not during a walk.
    void Compact() {
        if (gaps_ * 4 <= entries_.size()) return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (size_t i = 0; i < entries_.size(); ++i) *entries_[i].slot = static_cast<std::int32_t>(i);
        gaps_ = 0;
    }

private:
    struct Entry {
        T* member;
        std::int32_t* slot;
        [[no_unique_address]] Kept kept{};
    };

    std::vector<Entry> entries_;
    size_t gaps_ = 0;
};
