#pragma once
// STORE into Device: the CmdStoreNextValues click. Checks the unit's software
// version, asks for confirmation, packs the green area and sends slots 1 to 59,
// each after the unit's "!", then reads the unit back and runs Verify, as
// clicks on READ from Device and Verify would.
//
// VersionChecked: false as the store starts and when the versions differ,
// true as soon as they match (so a No or a failed transfer lets the next read
// skip its version phase). StoreFailed: true when the transfer ends by a
// timeout, which skips the read-back and Verify. A port that cannot be set up,
// opened or written gets no box of its own; the waits that follow find it
// closed and decide. Before the read-back the yellow parameters are emptied,
// so Verify can only succeed on values the read-back brought. A line lost on
// the way is said in a box of its own at the very end.

#include <functional>
#include <string>

#include "core/context.h"
#include "core/device/operation_outcome.h"

namespace quarvo {

// The confirmation box, exact.
inline const std::string kStoreConfirmText = "STORE in DEVICE !  Device Soft Version Is Correct !";

// `afterVerifySucceeded` runs when the read-back's Verify ended with
// "VERIFY SUCEEDED !" (the app offers the installation log there).
//
// Returns Done with `verified` set after "VERIFY SUCEEDED !"; Declined after
// a No; else Failed with the cause and the box that said it (the version
// exchange's, the transfer's, the read-back's, Verify's "FAILURE  in ..." or
// the lost line's).
OperationOutcome storeIntoDevice(Context& ctx,
                                 const std::function<void(Context&)>& afterVerifySucceeded = {});

}  // namespace quarvo
