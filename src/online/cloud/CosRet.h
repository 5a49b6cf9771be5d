#pragma once

#include <string>

#include "engine/base/Callback.h"

namespace Quenby {

/// How an operation on cloud storage ended.
struct CosRet {
    static constexpr int kFailed = -1;
    static constexpr int kNotFound = 404;
    /// The request got no answer: no connection, a timeout, or a reply cut short.
    static constexpr int kClientError = -2;

    CosRet() = default;
    CosRet(int resultCode, std::string message) : code(resultCode), msg(std::move(message)) {}
    CosRet(const CosRet&) = default;
    CosRet& operator=(const CosRet&) = default;
    virtual ~CosRet() = default;

    virtual bool IsSuc() const { return code == 0; }
    /// Of a download: the storage answered, and has no such object.
    bool IsNotFound() const { return code == kNotFound; }

    /// 0 is success; the storage's HTTP status when it refused; negative for anything else.
    int code = 0;
    std::string msg;
};

/// Whether an object exists.
struct CosHeadRet : CosRet {
    enum class HeadRetType { HasData, NoData, Error };

    CosHeadRet() = default;
    CosHeadRet(int status, int error)
        : CosRet(status == kNotFound ? 0 : kFailed, {}),
          statusCode(status),
          errorCode(error),
          type(status == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}

    bool IsSuc() const override { return code == 0 && type == HeadRetType::HasData; }
    HeadRetType Type() const { return type; }

    int statusCode = 0;
    int errorCode = 0;
    HeadRetType type = HeadRetType::HasData;
};

using CosAnswer = Callback<const CosRet&>;
using CosHeadAnswer = Callback<const CosHeadRet&>;

}  // namespace Quenby
