#pragma once

#include <string>
#include <string_view>

/// What the IP-geolocation service tells about the device: a country code and a point. The answer is
/// searched rather than parsed as JSON, because real answers are not always valid JSON (callbacks
/// wrapped around them, stray text after them), and they come compact or spaced, with numbers quoted or
/// not. Each member is found by the end of its name ("geoplugin_countryCode" matches "countryCode") and
/// read wherever the quotes and whitespace around its value put it. Every read stays inside the text.
struct IpLocationAnswer {
    std::string countryCode = "XX"; ///< two letters, or "XX" when the member is missing or unreadable
    float lng = 0;                  ///< 0 when the member is missing or unreadable
    float lat = 0;

    static IpLocationAnswer Read(std::string_view text);

    /// The value of the first member whose name ends in `name`, without its quotes; `found` false when
    /// there is none or the text ends inside its value.
    struct Value {
        std::string_view text;
        bool found = false;
    };
    static Value FindMember(std::string_view text, std::string_view name);
    /// A decimal number, culture-independent ('.' for the fraction); 0 when `text` is not one.
    static float ParseNumber(std::string_view text);
};
