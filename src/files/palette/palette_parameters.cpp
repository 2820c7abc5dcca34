#include "files/palette/palette_parameters.h"

#include "core/params/light_colour.h"
#include "core/state/date_lists.h"
#include "core/text/colour.h"
#include "core/text/text_rules.h"
#include "files/palette/palette_fields.h"

namespace quarvo {

namespace {

std::string& rowValue(InputParameters& row, RowField field) {
    switch (field) {
        case RowField::PhNr1:
            return row.phoneNumber1;
        case RowField::PhNr2:
            return row.phoneNumber2;
        case RowField::Delay:
            return row.delay;
        case RowField::Redial1:
            return row.redial1;
        case RowField::Redial2:
            return row.redial2;
        case RowField::Silent:
            return row.silent;
        case RowField::Light:
            return row.light;
        case RowField::Prio:
            break;
    }
    return row.priority;
}

// The parameter a palette field holds; none for the PC software version.
std::string* parameterOf(UnitParameters& p, const PaletteField& field) {
    if (field.input) {
        for (RowField rowField : kRowFields)
            if (green(*field.input, rowField) == field.control)
                return &rowValue(p.input(*field.input), rowField);
    }
    const std::pair<ControlId, std::string*> named[] = {
        {ctl::TxtNewFacilityName, &p.facilityName},
        {ctl::TxtNewRoomNr, &p.roomNumber},
        {ctl::ComboNewYear, &p.installationYear},
        {ctl::ComboNewMonth, &p.installationMonth},
        {ctl::ComboNewDate, &p.installationDay},
        {ctl::TxtNewSerialNr, &p.serialNumber},
        {ctl::TxtMenuNewPhNr, &p.menuPhoneNumber},
        {ctl::TxtActivitiesNewPhNr, &p.activitiesPhoneNumber},
        {ctl::TxtCancelNewPhNr, &p.cancelPhoneNumber},
        {ctl::TxtMenuActivitiesNewDelay, &p.menuActivitiesDelay},
    };
    for (const auto& [control, value] : named)
        if (control == field.control) return value;
    return nullptr;
}

std::string positionText(const std::string& value) {
    return std::to_string(date_lists::parsePosition(value).value_or(0));
}

}  // namespace

PaletteRecord paletteRecordOf(const UnitParameters& parameters, const std::string& pcSoftVersion) {
    UnitParameters p = parameters;
    PaletteRecord record;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        const std::string* value = parameterOf(p, field);
        switch (field.value) {
            case PaletteValue::Text:
                record[i] = value ? *value : pcSoftVersion;
                break;
            case PaletteValue::Colour:
                record[i] = std::to_string(
                    lightColourFor(trimTrailingBlanks(*value)).value_or(colour::kGreenArea));
                break;
            case PaletteValue::ListIndex:
                record[i] = positionText(*value);
                break;
        }
    }
    return record;
}

UnitParameters parametersOfPaletteRecord(const PaletteRecord& record) {
    UnitParameters p;
    for (std::size_t i = 0; i < kPaletteFieldCount; ++i) {
        const PaletteField& field = kPaletteFields[i];
        std::string* value = parameterOf(p, field);
        if (!value || field.value == PaletteValue::Colour) continue;
        *value = field.value == PaletteValue::ListIndex ? positionText(record[i]) : record[i];
    }
    return p;
}

}  // namespace quarvo
