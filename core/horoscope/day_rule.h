#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace orbilune {

// One stretch of days inside a month that belongs to one row of a system: every day up to and
// including `lastDay` that no earlier run of the month claimed.
struct DayRun {
    std::uint8_t lastDay;
    std::uint8_t row;
};

// A yearly rule written month by month, as the rule tables are read: for each month the runs in
// day order, the last one ending on the 31st so that every day of every month has a row.
// The year never plays a part.
class DayRule {
public:
    static constexpr int kMaxRuns = 5;

    constexpr DayRule(std::initializer_list<std::initializer_list<DayRun>> months)
    {
        int m = 0;
        for (const auto& runs : months) {
            int k = 0;
            for (const DayRun& run : runs)
                m_runs[m][k++] = run;
            m_counts[m++] = k;
        }
    }

    // The row of (day 1..31, month 1..12); 0 for a month outside 1..12.
    constexpr int rowOf(int day, int month) const
    {
        if (month < 1 || month > 12)
            return 0;
        const int m = month - 1;
        for (int k = 0; k < m_counts[m]; ++k) {
            if (day <= m_runs[m][k].lastDay)
                return m_runs[m][k].row;
        }
        return 0;
    }

    // True when every month is closed by a run ending on the 31st: no day is left without a row.
    constexpr bool coversEveryDay() const
    {
        for (int m = 0; m < 12; ++m) {
            if (m_counts[m] == 0 || m_runs[m][m_counts[m] - 1].lastDay != 31)
                return false;
        }
        return true;
    }

private:
    std::array<std::array<DayRun, kMaxRuns>, 12> m_runs{};
    std::array<int, 12> m_counts{};
};

// A lookup of a short fixed text by 1-based row; an index outside the table yields "".
template <std::size_t N>
constexpr std::string_view RowText(const std::array<std::string_view, N>& table, int index)
{
    return index >= 1 && static_cast<std::size_t>(index) <= N ? table[index - 1] : std::string_view{};
}

}  // namespace orbilune
