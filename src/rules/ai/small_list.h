#pragma once

#include <array>
#include <cassert>

/// A list that never allocates: a turn of the computer player makes hundreds of them.
template <class T, int Capacity>
class SmallList {
public:
    using value_type = T;

    constexpr void push_back(const T& value) {
        assert(m_iSize < Capacity);
        m_Items[m_iSize++] = value;
    }

    constexpr int size() const { return m_iSize; }
    constexpr bool empty() const { return m_iSize == 0; }
    constexpr const T* begin() const { return m_Items.data(); }
    constexpr const T* end() const { return m_Items.data() + m_iSize; }

private:
    std::array<T, Capacity> m_Items{};
    int m_iSize = 0;
};
