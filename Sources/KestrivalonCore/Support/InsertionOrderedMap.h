#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "Support/JsonFwd.h"

namespace kestrivalon {

// The object type of `Json`: the members in the order they were inserted, as the stored forms
// need them, with a sorted index beside them once an object grows past a few members, so a
// lookup or an insertion never walks every member. A parse inserts each key once, so
// an object of n keys costs n log n, where a plain insertion-ordered vector costs n².
//
// Its interface is the one `nlohmann::basic_json` uses on an object type (and that of
// `nlohmann::ordered_map`). The element storage is a vector of pairs, so equality and ordering
// are those of the members in order. Change the members only through the functions below:
// the vector's own mutators are hidden because they would bypass the index.
//
// Duplicate keys keep the first position; `operator[]` (which the parser uses) then lets the
// last value win, as nlohmann's own ordered map does.
template <class Key, class T, class IgnoredLess, class Allocator>
class InsertionOrderedMap : public std::vector<std::pair<const Key, T>, Allocator> {
public:
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    // Objects this small are searched member by member: cheaper than keeping an index.
    static constexpr size_type indexedFrom = 16;

    InsertionOrderedMap() = default;
    explicit InsertionOrderedMap(const Allocator& allocator)
        : Container(allocator)
    {
    }
    template <class InputIterator>
    InsertionOrderedMap(InputIterator first, InputIterator last, const Allocator& allocator = Allocator())
        : Container(allocator)
    {
        insert(first, last);
    }
    InsertionOrderedMap(std::initializer_list<value_type> members, const Allocator& allocator = Allocator())
        : Container(allocator)
    {
        insert(members.begin(), members.end());
    }

    InsertionOrderedMap(const InsertionOrderedMap&) = default;
    InsertionOrderedMap(InsertionOrderedMap&&) noexcept = default;
    // Like the vector's, usable only where the members' const keys allow it.
    InsertionOrderedMap& operator=(const InsertionOrderedMap&) = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&& other) noexcept
    {
        swap(other);
        return *this;
    }
    ~InsertionOrderedMap() = default;

    void swap(InsertionOrderedMap& other) noexcept
    {
        Container::swap(other);
        m_index.swap(other.m_index);
    }
    friend void swap(InsertionOrderedMap& lhs, InsertionOrderedMap& rhs) noexcept { lhs.swap(rhs); }

    template <class KeyLike>
    iterator find(const KeyLike& key)
    {
        return this->begin() + static_cast<std::ptrdiff_t>(positionOf(key));
    }
    template <class KeyLike>
    const_iterator find(const KeyLike& key) const
    {
        return this->begin() + static_cast<std::ptrdiff_t>(positionOf(key));
    }
    template <class KeyLike>
    size_type count(const KeyLike& key) const
    {
        return positionOf(key) == this->size() ? 0 : 1;
    }

    template <class KeyLike>
    T& at(const KeyLike& key)
    {
        return Container::operator[](checkedPositionOf(key)).second;
    }
    template <class KeyLike>
    const T& at(const KeyLike& key) const
    {
        return Container::operator[](checkedPositionOf(key)).second;
    }

    // Appends the key with the value unless the key is present; either way the key's member.
    template <class KeyLike>
    std::pair<iterator, bool> emplace(KeyLike&& key, T&& value)
    {
        if (const size_type position = positionOf(key); position != this->size()) {
            return {this->begin() + static_cast<std::ptrdiff_t>(position), false};
        }
        Container::emplace_back(std::forward<KeyLike>(key), std::move(value));
        indexLastMember();
        return {std::prev(this->end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    T& operator[](key_type&& key) { return emplace(std::move(key), T{}).first->second; }
    template <class KeyLike>
    T& operator[](KeyLike&& key)
    {
        return emplace(std::forward<KeyLike>(key), T{}).first->second;
    }
    template <class KeyLike>
    const T& operator[](const KeyLike& key) const
    {
        return at(key);
    }

    std::pair<iterator, bool> insert(const value_type& member)
    {
        if (const size_type position = positionOf(member.first); position != this->size()) {
            return {this->begin() + static_cast<std::ptrdiff_t>(position), false};
        }
        Container::push_back(member);
        indexLastMember();
        return {std::prev(this->end()), true};
    }
    std::pair<iterator, bool> insert(value_type&& member) { return emplace(member.first, std::move(member.second)); }
    template <class InputIterator>
    void insert(InputIterator first, InputIterator last)
    {
        for (; first != last; ++first) {
            insert(*first);
        }
    }

    template <class KeyLike>
        requires(!std::is_convertible_v<const KeyLike&, const_iterator>)
    size_type erase(const KeyLike& key)
    {
        const size_type position = positionOf(key);
        if (position == this->size()) {
            return 0;
        }
        erase(this->begin() + static_cast<std::ptrdiff_t>(position));
        return 1;
    }
    iterator erase(iterator position) { return erase(position, std::next(position)); }
    iterator erase(const_iterator position) { return erase(unconst(position), std::next(unconst(position))); }
    // Moves the later members forward. The index is rebuilt: removing is rare and never part of
    // reading a file.
    iterator erase(iterator first, iterator last)
    {
        if (first == last) {
            return first;
        }
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(this->begin(), first);
        // The keys are const, so each member is destroyed and built anew in its new place.
        for (auto member = first; std::next(member, removed) != this->end(); ++member) {
            member->~value_type();
            new (&*member) value_type(std::move(*std::next(member, removed)));
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        rebuildIndex();
        return this->begin() + offset;
    }

    void clear() noexcept
    {
        Container::clear();
        m_index.reset();
    }

private:
    using Index = std::map<Key, size_type, std::less<>>;

    // Would bypass the index.
    using Container::assign;
    using Container::emplace_back;
    using Container::pop_back;
    using Container::push_back;
    using Container::resize;

    template <class KeyLike>
    size_type positionOf(const KeyLike& key) const
    {
        if (m_index) {
            const auto found = m_index->find(key);
            return found == m_index->end() ? this->size() : found->second;
        }
        for (size_type position = 0; position < this->size(); ++position) {
            if (Container::operator[](position).first == key) {
                return position;
            }
        }
        return this->size();
    }

    // Indexes the member just appended (the whole object when it has just grown large
    // enough); on failure takes the member back out, so the map stays as it was.
    void indexLastMember()
    {
        try {
            if (m_index) {
                m_index->emplace(this->back().first, this->size() - 1);
            } else if (this->size() >= indexedFrom) {
                rebuildIndex();
            }
        } catch (...) {
            Container::pop_back();
            m_index.reset();
            throw;
        }
    }

    void rebuildIndex()
    {
        if (this->size() < indexedFrom) {
            m_index.reset();
            return;
        }
        Index index;
        for (size_type position = 0; position < this->size(); ++position) {
            index.emplace(Container::operator[](position).first, position);
        }
        m_index = std::move(index);
    }

    iterator unconst(const_iterator position) { return this->begin() + std::distance(this->cbegin(), position); }

    template <class KeyLike>
    size_type checkedPositionOf(const KeyLike& key) const
    {
        const size_type position = positionOf(key);
        if (position == this->size()) {
            throw std::out_of_range("key not found");
        }
        return position;
    }

    std::optional<Index> m_index;
};

} // namespace kestrivalon
