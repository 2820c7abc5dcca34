#pragma once
// Typed names of the window's controls. Every control is addressed by the name
// that is also its widget's objectName, so a test or a script finds
// "TxtRedButtNewPhNr1" by that name, and the compiler still checks each use:
// single controls are the constants below, row controls come from the row
// table (input x field), indexed ones from their base name and index.

#include <array>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace quarvo {

enum class Area { Yellow, Green };

// The six call inputs, in slot and screen order.
enum class Input { Red, Bed, Wired, RF1, RF2, RF3 };
inline constexpr std::array<Input, 6> kInputs{Input::Red, Input::Bed, Input::Wired,
                                              Input::RF1, Input::RF2, Input::RF3};

// The eight fields of an input row, left to right.
enum class RowField { PhNr1, PhNr2, Delay, Redial1, Redial2, Silent, Light, Prio };
inline constexpr std::array<RowField, 8> kRowFields{
    RowField::PhNr1,   RowField::PhNr2,  RowField::Delay, RowField::Redial1,
    RowField::Redial2, RowField::Silent, RowField::Light, RowField::Prio};

constexpr std::string_view inputPrefix(Input input) {
    constexpr std::array<std::string_view, 6> prefixes{"Red", "Bed", "Wired", "RF1", "RF2", "RF3"};
    return prefixes[static_cast<std::size_t>(input)];
}

constexpr std::string_view rowFieldName(RowField field) {
    constexpr std::array<std::string_view, 8> names{"PhNr1",   "PhNr2",  "Delay", "Redial1",
                                                    "Redial2", "Silent", "Light", "Prio"};
    return names[static_cast<std::size_t>(field)];
}

// Phone numbers and delays are text boxes; the flags, light and priority are buttons.
constexpr bool isTextField(RowField field) {
    return field == RowField::PhNr1 || field == RowField::PhNr2 || field == RowField::Delay;
}

class ControlId {
  public:
    static constexpr std::size_t kMaxLength = 31;

    constexpr ControlId() = default;
    constexpr explicit ControlId(std::string_view name) { append(name); }

    // "TxtRedButtNewPhNr1", "CmdBedButtSilent", ...
    static constexpr ControlId row(Area area, Input input, RowField field) {
        ControlId id;
        id.append(isTextField(field) ? "Txt" : "Cmd");
        id.append(inputPrefix(input));
        id.append("Butt");
        if (area == Area::Green) id.append("New");
        id.append(rowFieldName(field));
        return id;
    }

    // "PictureReadDevice(3)"
    static constexpr ControlId indexed(std::string_view base, int index) {
        ControlId id(base);
        id.append("(");
        id.appendChar(static_cast<char>('0' + index));
        id.append(")");
        return id;
    }

    constexpr std::string_view name() const { return {chars_.data(), length_}; }
    std::string str() const { return std::string(name()); }

    friend constexpr bool operator==(const ControlId& a, const ControlId& b) {
        return a.name() == b.name();
    }
    friend constexpr auto operator<=>(const ControlId& a, const ControlId& b) {
        return a.name() <=> b.name();
    }

  private:
    constexpr void append(std::string_view text) {
        for (char c : text) appendChar(c);
    }
    constexpr void appendChar(char c) {
        if (length_ >= kMaxLength)
            throw "control name too long";  // compile-time error in constexpr
        chars_[length_++] = c;
    }

    std::array<char, kMaxLength + 1> chars_{};
    std::size_t length_ = 0;
};

// Shorthand for row controls.
constexpr ControlId yellow(Input input, RowField field) {
    return ControlId::row(Area::Yellow, input, field);
}
constexpr ControlId green(Input input, RowField field) {
    return ControlId::row(Area::Green, input, field);
}

namespace ctl {
// Yellow area, outside the rows.
inline constexpr ControlId TxtMenuPhNr{"TxtMenuPhNr"};
inline constexpr ControlId TxtActivitiesPhNr{"TxtActivitiesPhNr"};
inline constexpr ControlId TxtMenuActivitiesDelay{"TxtMenuActivitiesDelay"};
inline constexpr ControlId TxtCancelPhNr{"TxtCancelPhNr"};
inline constexpr ControlId TxtFacilityName{"TxtFacilityName"};
inline constexpr ControlId TxtRoomNr{"TxtRoomNr"};
inline constexpr ControlId TxtSerialNr{"TxtSerialNr"};
inline constexpr ControlId TxtYear{"TxtYear"};
inline constexpr ControlId TxtMonth{"TxtMonth"};
inline constexpr ControlId TxtDate{"TxtDate"};
inline constexpr ControlId TxtDeviceSoftVersion{"TxtDeviceSoftVersion"};

// Green area, outside the rows.
inline constexpr ControlId TxtMenuNewPhNr{"TxtMenuNewPhNr"};
inline constexpr ControlId TxtActivitiesNewPhNr{"TxtActivitiesNewPhNr"};
inline constexpr ControlId TxtMenuActivitiesNewDelay{"TxtMenuActivitiesNewDelay"};
inline constexpr ControlId TxtCancelNewPhNr{"TxtCancelNewPhNr"};
inline constexpr ControlId TxtNewFacilityName{"TxtNewFacilityName"};
inline constexpr ControlId TxtNewRoomNr{"TxtNewRoomNr"};
inline constexpr ControlId TxtNewSerialNr{"TxtNewSerialNr"};
inline constexpr ControlId ComboNewYear{"ComboNewYear"};
inline constexpr ControlId ComboNewMonth{"ComboNewMonth"};
inline constexpr ControlId ComboNewDate{"ComboNewDate"};
inline constexpr ControlId TxtPCSoftVersion{"TxtPCSoftVersion"};

// Command buttons.
inline constexpr ControlId CmdStoreNextValues{"CmdStoreNextValues"};
inline constexpr ControlId CmdReadDevice{"CmdReadDevice"};
inline constexpr ControlId CmdVerify{"CmdVerify"};
inline constexpr ControlId CommClearYellowArea{"CommClearYellowArea"};
inline constexpr ControlId Com_Cancel{"Com_Cancel"};
inline constexpr ControlId CmdExit{"CmdExit"};
inline constexpr ControlId CommStorePalette{"CommStorePalette"};
inline constexpr ControlId CmdReadPalette{"CmdReadPalette"};
inline constexpr ControlId CmdPortSelect{"CmdPortSelect"};

// Status line, banner and activity indicators.
inline constexpr ControlId LabelStatus{"LabelStatus"};
inline constexpr ControlId Text49{"Text49"};
inline constexpr ControlId ImgYellowHand{"ImgYellowHand"};
inline constexpr ControlId ShapeYellow{"ShapeYellow"};
inline constexpr ControlId ImgGreenHand{"ImgGreenHand"};
inline constexpr ControlId ShapeGreen{"ShapeGreen"};
inline constexpr int kChainLength = 8;
constexpr ControlId PictureReadDevice(int index) {
    return ControlId::indexed("PictureReadDevice", index);
}
constexpr ControlId PictureStoreInDevice(int index) {
    return ControlId::indexed("PictureStoreInDevice", index);
}

// The eight operation buttons in the order a device operation disables them.
inline constexpr std::array<ControlId, 8> kOperationButtonsDisableOrder{
    CmdStoreNextValues,  CmdReadPalette, CommStorePalette, Com_Cancel,
    CommClearYellowArea, CmdPortSelect,  CmdVerify,        CmdReadDevice};
// ... and the order the common end enables them again.
inline constexpr std::array<ControlId, 8> kOperationButtonsEnableOrder{
    CmdReadDevice, CmdStoreNextValues,  CmdReadPalette, CommStorePalette,
    Com_Cancel,    CommClearYellowArea, CmdPortSelect,  CmdVerify};
}  // namespace ctl

}  // namespace quarvo
