#include "conversion/sequencealignment.h"

#include <algorithm>

namespace {

using Pairs = std::vector<std::pair<std::size_t, std::size_t>>;

// Myers' greedy search on a[aBegin, aEnd) and b[bBegin, bEnd), which share
// neither their first nor their last element. False when more than maxEdits
// edits are needed.
bool alignMiddle(const std::vector<int> &a, std::size_t aBegin, std::size_t aEnd, const std::vector<int> &b,
                 std::size_t bBegin, std::size_t bEnd, std::size_t maxEdits, Pairs &out)
{
    const long n = static_cast<long>(aEnd - aBegin);
    const long m = static_cast<long>(bEnd - bBegin);
    const long limit = std::min<long>(n + m, static_cast<long>(maxEdits));
    const long offset = limit + 1;
    std::vector<long> v(static_cast<std::size_t>(2 * limit + 3), 0);
    // trace[d] holds v[-d..d] after step d.
    std::vector<std::vector<long>> trace;
    auto at = [&](long k) -> long & { return v[static_cast<std::size_t>(k + offset)]; };
    long found = -1;
    for (long d = 0; d <= limit && found < 0; ++d) {
        for (long k = -d; k <= d; k += 2) {
            long x = (k == -d || (k != d && at(k - 1) < at(k + 1))) ? at(k + 1) : at(k - 1) + 1;
            long y = x - k;
            while (x < n && y < m && a[aBegin + x] == b[bBegin + y]) {
                ++x;
                ++y;
            }
            at(k) = x;
            if (x >= n && y >= m) {
                found = d;
                break;
            }
        }
        trace.emplace_back(v.begin() + (offset - d), v.begin() + (offset + d + 1));
    }
    if (found < 0)
        return false;
    Pairs reversed;
    long x = n;
    long y = m;
    for (long d = found; d > 0; --d) {
        const std::vector<long> &previous = trace[static_cast<std::size_t>(d - 1)];
        auto prev = [&](long k) { return previous[static_cast<std::size_t>(k + d - 1)]; };
        const long k = x - y;
        const bool down = k == -d || (k != d && prev(k - 1) < prev(k + 1));
        const long prevK = down ? k + 1 : k - 1;
        const long prevX = prev(prevK);
        const long prevY = prevX - prevK;
        const long midX = down ? prevX : prevX + 1;
        const long midY = down ? prevY + 1 : prevY;
        while (x > midX && y > midY) {
            --x;
            --y;
            reversed.emplace_back(aBegin + x, bBegin + y);
        }
        x = prevX;
        y = prevY;
    }
    while (x > 0 && y > 0) {
        --x;
        --y;
        reversed.emplace_back(aBegin + x, bBegin + y);
    }
    out.insert(out.end(), reversed.rbegin(), reversed.rend());
    return true;
}

} // namespace

std::vector<std::pair<std::size_t, std::size_t>> alignSequences(const std::vector<int> &a,
                                                                const std::vector<int> &b,
                                                                std::size_t maxEdits)
{
    Pairs pairs;
    std::size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head]) {
        pairs.emplace_back(head, head);
        ++head;
    }
    std::size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    alignMiddle(a, head, a.size() - tail, b, head, b.size() - tail, maxEdits, pairs);
    for (std::size_t t = tail; t > 0; --t)
        pairs.emplace_back(a.size() - t, b.size() - t);
    return pairs;
}
