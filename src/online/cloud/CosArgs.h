#pragma once

#include <cstdint>
#include <string>

namespace Quenby {

/// Where this run's objects are stored.
struct CosArgsConfig {
    std::string region;
    std::string bucket;
    /// The key service.
    std::string url;
    /// The object store's address (settings "cloud.<storage>.endpoint"); empty where none is configured.
    std::string endpoint;
    std::string projectName;
    /// The local data folder.
    std::string dataPath;
};

/// One request to cloud storage, and also the shape of the key service's reply.
struct CosArgs {
    enum class Type { Data = 0, CrashLog = 1, User = 2 };

    /// The temporary credentials. They belong to this request alone, and never reach a log.
    std::string secretid;
    std::string secretkey;
    std::string token;
    std::string region = "ap-chengdu";
    std::string bucket;
    /// The key service.
    std::string url;
    std::string endpoint;
    Type type = Type::Data;
    std::string projectName;
    /// The object's key in the bucket, set once the credentials are in.
    std::string cosPath;
    /// Unix seconds.
    std::int64_t expire_time = 0;
    std::int64_t start_time = 0;
    /// Where a download goes; empty for the usual place.
    std::string savePathDir;
    std::string savedFileName;
    /// What an upload sends.
    std::string updateFilePath;
    std::string unionID;
    /// The key service's whole reply. It holds the credentials.
    std::string otherStr;
    std::string err_msg;
    int err_code = 0;
    bool showLoading = true;

    /// The folder of the user's objects: "user" for the user record, else project/type/user id (the user id alone in
    /// the international bucket). Empty, with an error logged, without a user id.
    std::string GetAccessPath() const;
    /// The key request's body for upload or download rights, at `time`.
    std::string PutCosBytes(std::int64_t time) const;
    std::string GetCosBytes(std::int64_t time) const;
};

std::string NameOf(CosArgs::Type type);

}  // namespace Quenby
