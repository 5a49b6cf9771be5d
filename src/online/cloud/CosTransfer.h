#pragma once

#include <string>

#include "online/cloud/CosArgs.h"
#include "online/cloud/CosRet.h"

namespace Quenby {

/// The local files and work folders of cloud storage, under the persistent data folder.
struct CosConst {
    static std::string path();
    /// Where a download lands: cosdata.zip in it, and the restore's stage "temp".
    static std::string downlocalDir();
    static constexpr const char* localFileName = "cosdata.zip";
    static std::string putdataPath();
    static constexpr const char* putdataFileName = "putdata.zip";
    static std::string putlogPath();
    static constexpr const char* putlogFileName = "putlog.zip";
};

/// Gives a request whose credentials are in its object key and, for the save and the logs, its local file.
void SetObjectKey(CosArgs& request);

/// The three transfers. Each first trades for credentials of its own (download rights for HEAD and GET, upload rights
/// for PUT), then signs its request with them; a reply that says they have expired is tried once more with new ones.
/// Every answer comes exactly once, on a later frame.
class CosHeadData {
public:
    static void Head(CosArgs request, CosHeadAnswer action);
};

class CosGetData {
public:
    /// The object replaces the local file whole, or the file stays as it was.
    static void GetData(CosArgs request, CosAnswer action);
};

class CosPutData {
public:
    static void PutObject(CosArgs request, CosAnswer action);
};

/// The object store's address for a request: `endpoint` with "{bucket}" and "{region}" filled in, or, without
/// "{bucket}", the endpoint followed by the bucket and the key as a path.
std::string ObjectUrl(const CosArgs& request);

}  // namespace Quenby
