/*
 * Reads the --with list into CalendarBoxes and joins the box names, both through kPrintBoxes, so
 * the names and their order come from that one table.
 */
#include "print_boxes.h"

#include <algorithm>

std::optional<CalendarBoxes> boxesNamed(std::string_view list) {
    CalendarBoxes boxes;
    for (const PrintBox& box : kPrintBoxes) {
        boxes.*box.ticked = false;
    }
    if (list == kNoBoxesName) {
        return boxes;
    }
    std::size_t start = 0;
    // Running while start <= size makes an empty list or a trailing or doubled comma give an empty
    // name, which matches no box and returns nullopt; a repeated name just ticks its box again.
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view name = list.substr(start, comma - start);
        const auto box = std::find_if(kPrintBoxes.begin(), kPrintBoxes.end(),
                                      [name](const PrintBox& b) { return b.withName == name; });
        if (box == kPrintBoxes.end()) {
            return std::nullopt;
        }
        boxes.*box->ticked = true;
        start = comma + 1;
    }
    return boxes;
}

std::string withNames(std::string_view separator, std::string_view last) {
    std::string text;
    for (std::size_t i = 0; i < kPrintBoxes.size(); ++i) {
        if (i > 0) {
            text += i + 1 == kPrintBoxes.size() ? last : separator;
        }
        text += kPrintBoxes[i].withName;
    }
    return text;
}
