#pragma once

#include <string_view>

namespace Quenby {

/// Asks the HTTP time sources, one at a time and round and round, until a time has been accepted.
class HttpTimeClient {
public:
    static void GetHttpTimeAsync();

    // The reply formats. Each gives the first ten digits of the value as unix seconds, and 0 for anything else.

    /// {"data": {"t": value}}
    static int Taobao_Parse(std::string_view body);
    /// <root><t>value</t></root>
    static int QQVideo_Parse(std::string_view body);
    /// {"currentTime": value}
    static int Suning_Parse(std::string_view body);
    /// {"time": value}
    static int Quenby_Parse(std::string_view body);
    /// The value as plain text.
    static int Akamai_Parse(std::string_view body);
    static int Google_Parse(std::string_view body) { return Akamai_Parse(body); }
};

}  // namespace Quenby
