#include "gamedata/DataColumns.h"

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace ostrel {

namespace {

constexpr int64_t largestPrice = std::numeric_limits<int>::max();

} // namespace

static_assert(IDataColumn<DataColumn<float>, float> && IDataColumn<ListDataColumn<int>, int> &&
              IDataColumn<IntDataColumn, int>);

void columns::ThrowNoValue(int64_t row) {
    throw InvalidOperationError(Format("The column has no value for row {0}, and no default", row));
}

template <class T>
T LerpDataColumn<T>::GetValue(int64_t row) const {
    const Entry* entry = columns::Covering(entryList, row);
    if (!entry) {
        return columns::DefaultAt(defaultValue, row);
    }
    const int64_t length = int64_t{entry->rowEnd} - entry->rowStart;
    if (length == 0) {
        return entry->startValue;
    }
    const float t = static_cast<float>(row - entry->rowStart) / static_cast<float>(length);
    return GetInterpolatedValue(entry->startValue, entry->endValue, t);
}

template <class T>
T LerpDataColumn<T>::GetInterpolatedValue(T from, T to, float t) {
    const float value = (1 - t) * from + t * to;
    if constexpr (std::integral<T>) {
        return RoundToInt(value);
    } else {
        return value;
    }
}

template struct LerpDataColumn<int>;
template struct LerpDataColumn<float>;

int GradientDataColumn::GetValue(int64_t row, int64_t count) const {
    if (entryList.IsEmpty()) {
        return 0;
    }
    const int64_t end = row + std::min(count, largestPrice);
    int64_t position = row;
    int64_t total = 0;
    for (const Entry& entry : entryList) {
        if (position > entry.rowEnd) {
            continue;
        }
        if (end < entry.rowStart) {
            break;
        }
        const int64_t upTo = std::min<int64_t>(end, entry.rowEnd);
        total += (upTo - position) * entry.value;
        position = upTo;
    }
    if (end > position) {
        total += (end - position) * entryList.Last().value;
    }
    return static_cast<int>(std::min(total, largestPrice));
}

int GradientDataColumn::CalculateRowIndex(int64_t row, int64_t budget) const {
    if (entryList.IsEmpty() || budget == 0) {
        return 0;
    }
    budget = std::min(budget, largestPrice);
    int64_t position = row;
    const auto spendRestAt = [&](int price) {
        return price == 0 ? 0 : static_cast<int>(position + budget / price - row);
    };

    const auto hasRow = [=](const Entry& entry) { return entry.rowStart < row && row <= entry.rowEnd; };
    for (int i = row == 0 ? 0 : entryList.IndexWhere(hasRow); entryList.HasIndex(i); ++i) {
        const Entry& entry = entryList[i];
        const int64_t cost = (entry.rowEnd - position) * entry.value;
        if (budget <= cost) {
            return spendRestAt(entry.value);
        }
        budget -= cost;
        position = entry.rowEnd;
    }
    return spendRestAt(entryList.Last().value);
}

} // namespace ostrel
