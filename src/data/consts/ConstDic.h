#pragma once
/// A fixed dictionary built at compile time: a short table of key/value rows read by plain lookup. A key that
/// must be present and is not is a data error: At throws std::out_of_range naming the key.
#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace CustomGame {

template <typename K, typename V, std::size_t N>
class ConstDic {
public:
    using Row = std::pair<K, V>;

    constexpr explicit ConstDic(const std::array<Row, N>& rows) : m_rows(rows) {}

    constexpr std::optional<V> Find(const K& key) const {
        for (const Row& row : m_rows) {
            if (row.first == key) return row.second;
        }
        return std::nullopt;
    }
    constexpr bool Contains(const K& key) const { return Find(key).has_value(); }

    V At(const K& key) const {
        if (std::optional<V> value = Find(key)) return *value;
        throw std::out_of_range("key not found: " + KeyText(key));
    }

    constexpr std::size_t size() const { return N; }
    constexpr auto begin() const { return m_rows.begin(); }
    constexpr auto end() const { return m_rows.end(); }

private:
    static std::string KeyText(const K& key) {
        if constexpr (std::is_convertible_v<K, std::string_view>) {
            return std::string(std::string_view(key));
        } else {
            return std::to_string(static_cast<long long>(key));
        }
    }

    std::array<Row, N> m_rows;
};

}  // namespace CustomGame
