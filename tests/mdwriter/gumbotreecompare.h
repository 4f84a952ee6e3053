#pragma once

#include <gumbo.h>

#include <string>

// Compares two HTML trees the way the converter sees them: element tags
// (and the names of unknown elements), attribute names and values in
// order, and text. Text and white-space nodes count as the same kind.
// Returns an empty string when they match, else where they first differ.
std::string treeDifference(const GumboNode *expected, const GumboNode *actual);
