#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

// Small generic operations over the game's lists (heroes, skills, rings, ranking entries, battle
// units). Lists and fixed-length arrays are both std::vector here. An operation that finds
// nothing answers the element type's empty value: T{} (null for pointers, 0 for numbers).
class ArrayHelper {
public:
    // The first element for which the predicate holds; the predicate is not called after it.
    template <class Seq, class Pred>
    static auto Find(const Seq& sequence, Pred&& predicate) -> typename Seq::value_type {
        for (const auto& element : sequence) {
            if (std::invoke(predicate, element)) {
                return element;
            }
        }
        return typename Seq::value_type{};
    }

    // Every element for which the predicate holds, in order.
    template <class T, class Pred>
    static std::vector<T> FindAll(const std::vector<T>& sequence, Pred&& predicate) {
        std::vector<T> found;
        found.reserve(sequence.size());
        for (const auto& element : sequence) {
            if (std::invoke(predicate, element)) {
                found.push_back(element);
            }
        }
        return found;
    }

    // The element with the greatest key; of equal keys the first. A null or empty sequence
    // gives the empty value.
    template <class Seq, class KeyFn>
    static auto GetMax(const Seq& sequence, KeyFn&& key) -> typename Seq::value_type {
        return Best(sequence, key, [](int order) { return order < 0; });
    }
    template <class Seq, class KeyFn>
    static auto GetMax(const Seq* sequence, KeyFn&& key) -> typename Seq::value_type {
        return sequence == nullptr ? typename Seq::value_type{} : GetMax(*sequence, key);
    }

    // The element with the smallest key; of equal keys the first. A not-a-number key counts as
    // smaller than every number. A null or empty sequence gives the empty value.
    template <class Seq, class KeyFn>
    static auto GetMin(const Seq& sequence, KeyFn&& key) -> typename Seq::value_type {
        return Best(sequence, key, [](int order) { return order > 0; });
    }
    template <class Seq, class KeyFn>
    static auto GetMin(const Seq* sequence, KeyFn&& key) -> typename Seq::value_type {
        return sequence == nullptr ? typename Seq::value_type{} : GetMin(*sequence, key);
    }

    // The element after the first one equal to current, cyclically: the last element and an
    // element not in the list both give the first. A null or empty list gives the empty value.
    template <class T>
    static T ObtainT(const std::vector<T>& list, const T& current) {
        if (list.empty()) {
            return T{};
        }
        std::ptrdiff_t index = -1;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == current) {
                index = static_cast<std::ptrdiff_t>(i);
                break;
            }
        }
        const auto last = static_cast<std::ptrdiff_t>(list.size()) - 1;
        return index < last ? list[static_cast<std::size_t>(index + 1)] : list.front();
    }
    template <class T>
    static T ObtainT(const std::vector<T>* list, const T& current) {
        return list == nullptr ? T{} : ObtainT(*list, current);
    }

    // A new array of the mapped values, in order.
    template <class T, class Fn>
    static auto Select(const std::vector<T>& array, Fn&& mapping)
        -> std::vector<std::decay_t<std::invoke_result_t<Fn&, const T&>>> {
        std::vector<std::decay_t<std::invoke_result_t<Fn&, const T&>>> mapped;
        mapped.reserve(array.size());
        for (const auto& element : array) {
            mapped.push_back(std::invoke(mapping, element));
        }
        return mapped;
    }

    // Despite its name, the same as Select: nothing is reordered.
    template <class T, class Fn>
    static auto Sort(const std::vector<T>& array, Fn&& mapping) {
        return Select(array, std::forward<Fn>(mapping));
    }

    // Sorts the sequence in place by descending key and returns it. Equal keys keep their order.
    // Text keys compare by code point (byte order of UTF-8).
    template <class Seq, class KeyFn>
    static Seq& OrderDescding(Seq& sequence, KeyFn&& key) {
        const std::size_t count = sequence.size();
        for (std::size_t pass = 0; pass + 1 < count; ++pass) {
            for (std::size_t j = 0; j + 1 < count - pass; ++j) {
                if (CompareKeys(std::invoke(key, sequence[j]), std::invoke(key, sequence[j + 1])) < 0) {
                    using std::swap;
                    swap(sequence[j], sequence[j + 1]);
                }
            }
        }
        return sequence;
    }

    // -1, 0 or 1 by the key type's ordering; for floating-point keys not-a-number sorts below
    // every number and equals itself.
    template <class K>
    static int CompareKeys(const K& left, const K& right) {
        if constexpr (std::is_floating_point_v<K>) {
            const bool leftNan = std::isnan(left);
            const bool rightNan = std::isnan(right);
            if (leftNan || rightNan) {
                return leftNan == rightNan ? 0 : (leftNan ? -1 : 1);
            }
        }
        if (left < right) {
            return -1;
        }
        if (right < left) {
            return 1;
        }
        return 0;
    }

private:
    template <class Seq, class KeyFn, class TakeCandidate>
    static auto Best(const Seq& sequence, KeyFn& key, TakeCandidate takeCandidate) -> typename Seq::value_type {
        auto it = std::begin(sequence);
        const auto end = std::end(sequence);
        if (it == end) {
            return typename Seq::value_type{};
        }
        auto best = it;
        auto bestKey = std::invoke(key, *best);
        for (++it; it != end; ++it) {
            auto candidateKey = std::invoke(key, *it);
            if (takeCandidate(CompareKeys(bestKey, candidateKey))) {
                best = it;
                bestKey = std::move(candidateKey);
            }
        }
        return *best;
    }
};
