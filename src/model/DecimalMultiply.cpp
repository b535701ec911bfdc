// Exact decimal product. Each factor is reduced to a decimal of 15 significant
// digits (the conversion a double goes through when it becomes a decimal number),
// the two decimals are multiplied exactly, and the product is turned back into the
// nearest double. This is what keeps 64.00625 x 100000 at 6400625 instead of
// 6400624.999999999.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/Codecs.h"

namespace mr {
namespace {

__extension__ typedef unsigned __int128 Wide;

struct Decimal {
    bool negative = false;
    unsigned long long digits = 0;  // at most 15 significant digits
    int exponent = 0;               // value = digits x 10^exponent
};

Decimal ToDecimal(double value)
{
    Decimal d;
    if (value == 0.0)
        return d;
    char buf[40];
    // d.dddddddddddddde+XX: 15 significant digits, rounded.
    std::snprintf(buf, sizeof buf, "%.14e", value);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits = d.digits * 10 + static_cast<unsigned>(*p - '0');
    d.exponent = (*p == 'e') ? std::atoi(p + 1) - 14 : 0;
    return d;
}

std::string WideToString(Wide v)
{
    if (v == 0)
        return "0";
    std::string s;
    while (v) {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    }
    return s;
}

}  // namespace

double DecimalMultiply(double a, double b)
{
    if (!std::isfinite(a) || !std::isfinite(b))
        return a * b;
    const Decimal x = ToDecimal(a);
    const Decimal y = ToDecimal(b);
    const Wide product = static_cast<Wide>(x.digits) * y.digits;  // < 10^30, exact
    if (product == 0)
        return 0.0;
    std::string text =
        (x.negative != y.negative ? "-" : "") + WideToString(product) + "e" + std::to_string(x.exponent + y.exponent);
    // strtod rounds correctly and, for a plain digit string, does not depend on the locale.
    return std::strtod(text.c_str(), nullptr);
}

}  // namespace mr
