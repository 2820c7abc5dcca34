/*
 * Gives each room stage the word a rooms table and a screen reader use for it; Connecting is
 * worded as the installer's task rather than as a state.
 */
#include "series/room_progress.h"

namespace quarvo::series {

std::string roomStageWord(RoomStage stage) {
    switch (stage) {
        case RoomStage::Waiting:
            return "waiting";
        case RoomStage::Connecting:
            return "connect its unit";
        case RoomStage::Reading:
            return "reading";
        case RoomStage::Storing:
            return "storing";
        case RoomStage::Verified:
            return "verified";
        case RoomStage::AlreadyVerified:
            return "verified before (journal)";
        case RoomStage::Failed:
            return "failed";
        case RoomStage::Skipped:
            return "skipped";
        case RoomStage::NotReached:
            return "not reached";
    }
    // Reached only for a value outside the listed stages, which gets an empty word.
    return {};
}

}  // namespace quarvo::series
