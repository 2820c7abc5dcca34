#pragma once
// The unit's 59 parameters by name: what the palette, the backups, the
// comparison with a backup and the handover report all convert through, so
// that slot numbers are spelt out in one place only.

#include <array>
#include <cstddef>
#include <string>

#include "core/controls/control_id.h"
#include "core/state/mod_velmora.h"

namespace quarvo {

// One input row (RED button .. RF3 sensor), values as the unit holds them.
struct InputParameters {
    std::string phoneNumber1;
    std::string phoneNumber2;
    std::string delay;
    std::string redial1;
    std::string redial2;
    std::string silent;
    std::string light;
    std::string priority;
};

struct UnitParameters {
    std::array<InputParameters, kInputs.size()> inputs;  // in the order of kInputs
    // The installation date as list positions, in the text the slot holds.
    std::string installationYear;
    std::string installationMonth;
    std::string installationDay;
    std::string facilityName;  // both ten-character halves, joined as held
    std::string roomNumber;
    std::string serialNumber;
    std::string menuPhoneNumber;
    std::string activitiesPhoneNumber;
    std::string cancelPhoneNumber;
    std::string menuActivitiesDelay;

    InputParameters& input(Input which) { return inputs[static_cast<std::size_t>(which)]; }
    const InputParameters& input(Input which) const {
        return inputs[static_cast<std::size_t>(which)];
    }
};

// The parameter the green control `green` packs (both halves of the facility
// name for its box); none for a control that packs no parameter.
std::string* parameterOfGreen(UnitParameters& parameters, ControlId green);

// Slots 1 to 59 by name, byte for byte; the facility name's two halves
// are joined as they are, blanks included.
UnitParameters parametersFromSlots(const ParameterSet& slots);

// Slots 1 to 59 as the green area packs them: the facility name cut into
// characters 1-10 and 11-20, every slot padded to a full record.
ParameterSet slotsFromParameters(const UnitParameters& parameters);

}  // namespace quarvo
