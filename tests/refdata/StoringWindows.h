#pragma once
// The windows that store a row, as the storing-window contract (StoringWindowsContractTest) runs
// them: one row per window, with the row it opens on, what the user types into it and what the
// window leaves out of the contract, and why.
#include "support/TestDatabase.h"

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace forms { class Form; }

namespace storing {

// A text box of the window and the column it shows.
struct Box {
    const char* name;
    int index;
    const char* column;
};

struct StoringWindow {
    const char* name;
    std::function<forms::Form&()> open;   // the window shown on the row
    const char* table;
    const char* where;                    // the row
    const char* save;                     // the toolbar key that stores
    bool asks;                            // its ways out ask before storing what was typed
    Box plain;                            // a box the user types into ...
    const char* typed;                    // ... and what
    const char* otherColumn;              // a column the user leaves alone ...
    const char* otherValue;               // ... and what another program stores into it
    Box number;                           // a number box ("" name: none) ...
    const char* refusal;                  // ... and the start of the message refusing "1,2" typed into it
    // Why a case is not run on the window (none: run).
    const char* waysOutLeftOut = nullptr;
    const char* newLeftOut = nullptr;
    const char* numberTyped = "7.8";      // a number the number box takes
    // Cases (or ways out) not run on the window, each with why: a fault of that window still open.
    std::vector<std::pair<const char*, const char*>> leftOut{};
    // What the window needs beyond the data-entry rows (none: nothing), run before it opens.
    std::function<void(const tovtest::TestDatabase&)> setUp = nullptr;

    const char* whyLeftOut(const char* what) const
    {
        for (const auto& [which, why] : leftOut)
            if (std::string_view(which) == what)
                return why;
        return nullptr;
    }
};

// Every storing window, one row each.
const std::vector<StoringWindow>& StoringWindows();

} // namespace storing
