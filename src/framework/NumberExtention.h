#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace velmor {

/// Turns counts into the texts that the screens show. A format is "f" and a number of decimals;
/// any other gives the shortest exact form. The decimal sign is always ".".
class NumberExtention {
public:
    /// 1,234,567
    template <std::integral T>
    static std::string ToMoneyStr(T number, char splitChar = ',', int splitCharCount = 3) {
        return Grouped(std::to_string(static_cast<std::int64_t>(number)), splitChar, splitCharCount);
    }

    /// 1,234.5
    template <std::floating_point T>
    static std::string ToMoneyStr(T number, std::string_view format = "f2", char splitChar = ',',
                                  int splitCharCount = 3) {
        return Grouped(ShortDecimal(number, format), splitChar, splitCharCount);
    }

    /// 1.23M; with `isToMoneyStr`, anything up to 9999 is grouped instead.
    template <std::integral T>
    static std::string ToKMBStr(T number, bool isToMoneyStr = true, std::string_view format = "f2") {
        return isToMoneyStr && number <= 9999 ? ToMoneyStr(number) : Abbreviated(static_cast<double>(number), format);
    }

    template <std::floating_point T>
    static std::string ToKMBStr(T number, std::string_view format = "f2") {
        return Abbreviated(number, format);
    }

private:
    static std::string Grouped(std::string text, char splitChar, int splitCharCount);
    static std::string ShortDecimal(double number, std::string_view format);
    static std::string Abbreviated(double number, std::string_view format);
};

}  // namespace velmor
