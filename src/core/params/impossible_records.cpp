#include "core/params/impossible_records.h"

#include <string>
#include <string_view>

namespace quarvo {

namespace {

// Slots 1 to 30: six inputs of redial 1, redial 2, silent, light, priority.
constexpr int kFlagSlotsEnd = 30;
constexpr int kFieldsPerInput = 5;
constexpr int kLightField = 3;
constexpr int kPriorityField = 4;
// Installation year, month and day: positions in their lists.
constexpr int kFirstDateSlot = 37;
constexpr int kLastDateSlot = 39;

// The value without the blanks packing appended.
std::string_view unpadded(std::string_view record) {
    const auto end = record.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string_view{} : record.substr(0, end + 1);
}

bool isListPosition(std::string_view value) {
    if (!value.empty() && value.front() == '-') value.remove_prefix(1);  // no entry: "-1"
    return !value.empty() && value.find_first_not_of("0123456789") == std::string_view::npos;
}

bool unitCanHold(int slot, std::string_view record) {
    const std::string_view value = unpadded(record);
    if (slot <= kFlagSlotsEnd) {
        switch ((slot - 1) % kFieldsPerInput) {
            case kLightField:
                return value.empty() || value == "W" || value == "R" || value == "B";
            case kPriorityField:
                return value.size() == 1 && value[0] >= '1' && value[0] <= '6';
            default:  // an empty flag is where the button's cycle starts
                return value.empty() || value == "Y" || value == "N";
        }
    }
    if (slot >= kFirstDateSlot && slot <= kLastDateSlot) return isListPosition(value);
    return true;
}

}  // namespace

std::optional<int> firstImpossibleRecord(const ParameterSet& slots) {
    for (int slot = 1; slot <= kParameterSlots; ++slot)
        if (!unitCanHold(slot, slots[static_cast<std::size_t>(slot)])) return slot;
    return std::nullopt;
}

}  // namespace quarvo
