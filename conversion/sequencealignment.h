#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A longest common subsequence of a and b (Myers' difference algorithm),
// as index pairs (i into a, j into b), both increasing. When the sequences
// differ in more than maxEdits insertions and deletions beyond their common
// start and end, only that common start and end are matched.
std::vector<std::pair<std::size_t, std::size_t>> alignSequences(const std::vector<int> &a,
                                                                const std::vector<int> &b,
                                                                std::size_t maxEdits);
