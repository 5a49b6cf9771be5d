#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Quenby {

/// Turns the local save or the crash logs into one zip for upload, and puts a downloaded save in place.
class CosZipUtil {
public:
    /// Zips the save (or the logs) into the upload file and checks that it unzips; false after any failure, and for a
    /// zip larger than kLargestZip. Answers nothing before CosMgr::Init.
    static void ZipData(Callback<bool> action, bool isLog);
    static void TestZipFile(const std::string& zipPath, Callback<bool> action);
    /// Unzips the download into a stage of its own and, with `moveData`, swaps it in for the live save. Until the
    /// swap is complete the live save is whole: a failure puts everything back, and so does the next start after a
    /// kill. Answers false and changes nothing for a download that is not a save.
    static void UnZipData(Callback<bool> action, bool moveData);

    /// Puts back whatever a swap that never finished had moved aside. CosMgr::Init runs it.
    static void Recover();

    static constexpr long kLargestZip = 1'024'000;
};

}  // namespace Quenby
