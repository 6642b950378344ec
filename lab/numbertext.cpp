#include "numbertext.h"

#include <charconv>
#include <clocale>
#include <cstdio>

namespace lab {

namespace {

enum class Format { fixed, general };

std::string plain(double v, Format format, int precision)
{
    char buf[400];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto r = std::to_chars(buf, buf + sizeof buf, v,
                                 format == Format::fixed ? std::chars_format::fixed : std::chars_format::general,
                                 precision);
    return std::string(buf, r.ec == std::errc() ? r.ptr : buf);
#else
    // The browser's C++ library has no floating-point to_chars. Its printf
    // rounds exactly as to_chars does and ignores the locale; the point is
    // mended anyway, should a printf follow the locale.
    const int n = std::snprintf(buf, sizeof buf, format == Format::fixed ? "%.*f" : "%.*g", precision, v);
    std::string s(buf, n > 0 && n < int(sizeof buf) ? std::size_t(n) : 0);
    const std::string point = std::localeconv()->decimal_point;
    if (point != ".")
        if (const auto at = s.find(point); at != std::string::npos)
            s.replace(at, point.size(), ".");
    return s;
#endif
}

std::string withPoint(std::string text, const std::string &decimalPoint)
{
    const auto dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, decimalPoint);
    return text;
}

} // namespace

std::string fixedText(double v, int decimals, const std::string &decimalPoint)
{
    return withPoint(plain(v, Format::fixed, decimals), decimalPoint);
}

std::string generalText(double v, int significant, const std::string &decimalPoint)
{
    return withPoint(plain(v, Format::general, significant), decimalPoint);
}

} // namespace lab
