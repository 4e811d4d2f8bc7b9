/*
 * Wraps a standard container so that access by index is checked and a negative count raises an
 * error instead of becoming a huge unsigned one. Its iterators hold the list and an index, not a
 * pointer into the storage, so a loop survives growth, removal and reallocation. Plain references
 * to items have no such protection, and whoever works through `items()` leaves the checks behind.
 */
#pragma once

#include <algorithm>
#include <climits>
#include <deque>
#include <initializer_list>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace orvenfold {

/// The array and growable list of components: a value, indexed by `int`, that raises `IndexError` outside its bounds.
/// It may change while a loop walks it. There is no null list; an unset one is empty.
template <class T>
class List {
    template <class Owner, class Item>
    class Walker;

public:
    using Storage = std::conditional_t<std::is_same_v<T, bool>, std::deque<bool>, std::vector<T>>;
    using value_type = T;
    using iterator = Walker<List, T>;
    using const_iterator = Walker<const List, const T>;

    List() = default;
    List(std::initializer_list<T> items) : items_(items) {}
    List(Storage items) : items_(std::move(items)) {}
    explicit List(int count) { Resize(count); }
    // The check must come before the storage is built, since -1 as a `size_t` would ask for an
    // enormous block.
    List(int count, const T& item) : items_(CheckedCount(count), item) {}

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }

    // A real `T&` exists for bool too, because the storage is then a deque; a `std::vector<bool>`
    // could only hand out proxies.
    T& operator[](int index) { return items_[Checked(index)]; }
    const T& operator[](int index) const { return items_[Checked(index)]; }
    // An empty list asks for index -1 here and so raises IndexError.
    T& Last() { return (*this)[size() - 1]; }
    const T& Last() const { return (*this)[size() - 1]; }

    /// -1 when the item is not in the list.
    int IndexOf(const T& item) const {
        const auto found = std::find(items_.begin(), items_.end(), item);
        return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // The item is taken by value, so a list can add one of its own items even when the storage
    // moves. The returned reference may dangle after the next growth.
    T& Add(T item) { return items_.emplace_back(std::move(item)); }
    // `other` is a copy, or was moved in, so its items can be moved out and a list can be added to
    // itself.
    void AddRange(List other) { std::move(other.items_.begin(), other.items_.end(), std::back_inserter(items_)); }
    void Insert(int index, T item) {
        // The size itself is a valid place, meaning the end, but CheckIndex would refuse it.
        if (index != size()) CheckIndex(index, size());
        items_.insert(items_.begin() + index, std::move(item));
    }

    void RemoveAt(int index) { items_.erase(items_.begin() + Checked(index)); }
    /// Removes the first equal item, if there is one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Predicate>
    int RemoveAll(Predicate matches) {
        return static_cast<int>(std::erase_if(items_, matches));
    }
    void Clear() { items_.clear(); }
    void Resize(int count) { items_.resize(CheckedCount(count)); }
    void Reserve(int count) { items_.reserve(CheckedCount(count)); }

    void Swap(int a, int b) { std::swap((*this)[a], (*this)[b]); }
    void Fill(const T& item) { std::fill(items_.begin(), items_.end(), item); }
    void Reverse() { std::reverse(items_.begin(), items_.end()); }
    /// Stable.
    template <class Less>
    void Sort(Less less) {
        std::stable_sort(items_.begin(), items_.end(), less);
    }

    /// The unchecked storage, for standard algorithms and for handing data to a library.
    Storage& items() { return items_; }
    const Storage& items() const { return items_; }

    iterator begin() { return {this, 0}; }
    // INT_MAX stands for the end whatever the length, because comparison cuts it down to the size
    // of that moment.
    iterator end() { return {this, INT_MAX}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, INT_MAX}; }

    friend bool operator==(const List& a, const List& b) { return a.items_ == b.items_; }

private:
    /// Walks by index and looks at the present size, so it never dangles.
    template <class Owner, class Item>
    class Walker {
    public:
        using iterator_category = std::forward_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = T;
        using pointer = Item*;
        using reference = Item&;

        Walker() = default;
        Walker(Owner* list, int index) : list_(list), index_(index) {}

        Item& operator*() const { return (*list_)[index_]; }
        Item* operator->() const { return &**this; }
        // Removing the current item during a loop moves the next one into its index, so this step
        // then passes over it.
        Walker& operator++() { return ++index_, *this; }
        Walker operator++(int) { return {list_, index_++}; }
        bool operator==(const Walker& other) const { return Place() == other.Place(); }

    private:
        // With 3 items the end counts as 3. If the list shrinks to 1 while a walker is at 2, both
        // count as 1 and the loop stops; if it grows, the loop goes on to the new items.
        int Place() const { return std::min(index_, list_->size()); }

        Owner* list_ = nullptr;
        int index_ = 0;
    };

    int Checked(int index) const {
        CheckIndex(index, size());
        return index;
    }
    static size_t CheckedCount(int count) {
        if (count < 0) throw ArgumentError("a list cannot have a negative length");
        return static_cast<size_t>(count);
    }

    Storage items_;
};

}  // namespace orvenfold
