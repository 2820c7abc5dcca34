#include "series/series_identity.h"

#include <vector>

#include "core/params/parameter_set_ops.h"
#include "core/params/slot_table.h"
#include "files/common/content_digest.h"
#include "files/common/utf8_path.h"

namespace quarvo::series {

SeriesIdentity identityOfSeries(const std::filesystem::path& paletteFile, const Controls& green,
                                const RoomList& rooms) {
    ModVelmora packedState;
    PackNewValues(packedState, green);
    const ParameterSet& packed = packedState.Slots;
    std::vector<std::string> records;
    for (const SlotBinding& binding : kSlotTable) {
        const bool date = binding.kind == SlotKind::Year || binding.kind == SlotKind::Month ||
                          binding.kind == SlotKind::Day;
        records.push_back(date ? std::string() : packed[static_cast<std::size_t>(binding.slot)]);
    }
    std::vector<std::string> list;
    for (const RoomEntry& entry : rooms.rooms) {
        list.push_back(entry.room);
        list.push_back(entry.serial);
    }
    return {utf8FromPath(paletteFile), contentDigest(records), contentDigest(list)};
}

}  // namespace quarvo::series
