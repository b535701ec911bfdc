/*
 * Checks a radio image and reports findings in three passes run in a fixed order. The first pass
 * checks the band and model bytes and each used frequency against the band, the second looks for
 * slips such as duplicate channels, and the third applies each given service rule set. Every pass
 * reads channels through ChannelView and appends to one caller-owned vector through Findings, so
 * the result keeps that order. The remaining public functions only read such a vector: to test it
 * for errors, build error keys, format a line, or write JSON.
 */
#include "model/ImageCheck.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "model/CellRules.h"
#include "model/Codecs.h"
#include "model/FormTexts.h"
#include "model/ImageItems.h"
#include "model/JsonText.h"
#include "model/TrNoop.h"

namespace mr {
namespace {

// Translation context of every message built by Rule.
constexpr const char* kContext = "Rules";

std::string Mhz(std::uint32_t units)
{
    char text[24];
    // Units are 10 Hz, so 100000 make one MHz; 14652500 prints as 146.52500.
    std::snprintf(text, sizeof text, "%u.%05u", units / 100000u, units % 100000u);
    return text;
}

std::string Hex(unsigned value)
{
    char text[8];
    // At least two upper-case hex digits: 10 prints as 0x0A.
    std::snprintf(text, sizeof text, "0x%02X", value);
    return text;
}

// The frequency of a present field in 10 Hz units; nullopt when a digit is not one (a
// nibble above 9), which the radio cannot tune.
std::optional<std::uint32_t> FieldUnits(const std::uint8_t* bytes4)
{
    std::uint32_t units = 0;
    // bytes4[3] is read first, so the last byte holds the highest pair of digits; each byte moves
    // the total up by a factor of 100.
    for (int i = 3; i >= 0; --i) {
        const std::uint8_t b = bytes4[i];
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return std::nullopt;
        units = units * 100 + static_cast<std::uint32_t>(BcdRead(b));
    }
    return units;
}

bool StepOk(std::uint32_t units)
{
    // A frequency is accepted when it lies on either grid.
    return units % kStep6k25 == 0 || units % kStep5k == 0;
}

std::uint32_t NearestOnStep(std::uint32_t units, std::uint32_t step)
{
    // Rounds to the nearest multiple, halves going up: with step 500, 1003 gives (1003 + 250) /
    // 500 * 500 = 1000, and 1250 gives 1500.
    return (units + step / 2) / step * step;
}

std::uint32_t Distance(std::uint32_t a, std::uint32_t b)
{
    // Difference of two unsigned values without wrap-around.
    return a > b ? a - b : b - a;
}

// The channel's frequencies and what it is set to, as read from its record.
struct ChannelView {
    int channel;
    const std::uint8_t* rec;
    // Presence comes from FrequencyPresent, while rx and tx are nullopt both for an absent field
    // and for one with a nibble above 9, so these flags tell the two cases apart.
    bool rxPresent;
    bool txPresent;
    std::optional<std::uint32_t> rx;  // present and decodable
    std::optional<std::uint32_t> tx;
    // A channel counts as used when either frequency is present, decodable or not.
    bool InUse() const { return rxPresent || txPresent; }
    bool Narrow() const { return (rec[kRecFlags] & kFlagNarrow) != 0; }
    bool High() const { return (rec[kRecFlags] & kFlagHighPower) != 0; }
};

ChannelView ViewOf(const RadioImage& image, int channel)
{
    // Decoding is attempted only for fields that FrequencyPresent accepts.
    ChannelView view{channel, image.data() + ChannelOffset(channel), false, false, {}, {}};
    view.rxPresent = FrequencyPresent(view.rec + kRecRxFreq);
    view.txPresent = FrequencyPresent(view.rec + kRecTxFreq);
    if (view.rxPresent)
        view.rx = FieldUnits(view.rec + kRecRxFreq);
    if (view.txPresent)
        view.tx = FieldUnits(view.rec + kRecTxFreq);
    return view;
}

class Findings {
public:
    // Holds a reference to the caller's vector, which must outlive this object.
    explicit Findings(std::vector<Finding>& out) : m_out(out) {}

    void Cell(FindingSeverity severity, const std::string& set, const char* code, int channel, int column, Message what,
              Message right, std::string found, std::string expected)
    {
        // The key is looked up in kChannelKeys by column, so column must be a valid index into it.
        m_out.push_back({severity, set, code, channel, column, kChannelKeys[column], std::move(what), std::move(right),
                         std::move(found), std::move(expected)});
    }
    void Field(FindingSeverity severity, const char* code, const char* key, Message what, Message right,
               std::string found, std::string expected)
    {
        // Header-field findings use channel 0 and column 0 under the band rule set; FindingPlace
        // relies on channel 0 to name the band or model field.
        m_out.push_back({severity, kRuleSetBand, code, 0, 0, key, std::move(what), std::move(right), std::move(found),
                         std::move(expected)});
    }

private:
    std::vector<Finding>& m_out;
};

Message Rule(const char* pattern, std::vector<Message> args = {})
{
    return Message::Of(kContext, pattern, std::move(args));
}

Message Word(const char* channelWord)
{
    return Message::Of("Channel", channelWord);
}

// ---- the radio's own band and model ----

void CheckFrequencyField(Findings& findings, const ChannelView& view, int column, int band)
{
    // Selects the receive or transmit field by column; any column other than the receive one is
    // treated as transmit.
    const std::size_t offset = column == kColRxFreq ? kRecRxFreq : kRecTxFreq;
    if (!(column == kColRxFreq ? view.rxPresent : view.txPresent))
        return;
    const std::optional<std::uint32_t>& units = column == kColRxFreq ? view.rx : view.tx;
    const FindingSeverity error = FindingSeverity::kError;
    // Undecodable bytes get one finding and no range or step check, since there is no number to
    // test.
    if (!units) {
        const std::uint8_t* b = view.rec + offset;
        char bytes[16];
        std::snprintf(bytes, sizeof bytes, "%02X %02X %02X %02X", b[0], b[1], b[2], b[3]);
        findings.Cell(error, kRuleSetBand, "not_a_frequency", view.channel, column,
                      Rule(MR_TR_NOOP("Rules", "bytes %1 are no frequency the radio can tune"), {bytes}),
                      Rule(MR_TR_NOOP("Rules", "a frequency, or no frequency")), bytes, "");
        return;
    }
    const BandLimit limit = kBandLimits[band];
    // No return follows, so one frequency can be reported both as out of band and as off step.
    if (*units < limit.low || *units > limit.high)
        findings.Cell(
            error, kRuleSetBand, "out_of_band", view.channel, column,
            Rule(MR_TR_NOOP("Rules", "%1 MHz is outside the radio's band %2"), {Mhz(*units), kBandItems[band]}),
            Rule(MR_TR_NOOP("Rules", "a frequency from %1 to %2 MHz"), {Mhz(limit.low), Mhz(limit.high)}), Mhz(*units),
            Mhz(limit.low) + "-" + Mhz(limit.high));
    if (!StepOk(*units)) {
        const std::uint32_t a = NearestOnStep(*units, kStep6k25);
        const std::uint32_t b = NearestOnStep(*units, kStep5k);
        // On a tie the 6.25 kHz candidate wins, because of the <=.
        const std::string nearest = Mhz(Distance(a, *units) <= Distance(b, *units) ? a : b);
        findings.Cell(error, kRuleSetBand, "off_step", view.channel, column,
                      Rule(MR_TR_NOOP("Rules", "%1 MHz is not a multiple of 6.25 kHz or 5 kHz"), {Mhz(*units)}),
                      Rule(MR_TR_NOOP("Rules", "%1 MHz"), {nearest}), Mhz(*units), nearest);
    }
}

void CheckBand(Findings& findings, const RadioImage& image)
{
    const int band = image[kBandCode] - kBandCodeBase;
    const bool bandKnown = band >= 0 && band < kBandCount;
    // All band names go into the expected text, joined by commas.
    if (!bandKnown) {
        std::string bands;
        for (const char* item : kBandItems)
            bands += (bands.empty() ? "" : ", ") + std::string(item);
        findings.Field(FindingSeverity::kError, "band_code", "band",
                       Rule(MR_TR_NOOP("Rules", "band byte %1 names no band of this radio"), {Hex(image[kBandCode])}),
                       Rule(MR_TR_NOOP("Rules", "one of the bands %1"), {bands}), Hex(image[kBandCode]), "");
    }
    // The model byte is checked even when the band is unknown.
    if (image[kModelCode] != kModelCodeBase)
        findings.Field(FindingSeverity::kError, "model_code", "model",
                       Rule(MR_TR_NOOP("Rules", "model byte %1 is not this radio's"), {Hex(image[kModelCode])}),
                       Rule(MR_TR_NOOP("Rules", "%1 (%2)"), {Hex(kModelCodeBase), kModelItems[0]}),
                       Hex(image[kModelCode]), Hex(kModelCodeBase));
    // Without a known band there is no kBandLimits entry to index, so channel frequencies are not
    // checked.
    if (!bandKnown)
        return;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelView view = ViewOf(image, channel);
        CheckFrequencyField(findings, view, kColRxFreq, band);
        CheckFrequencyField(findings, view, kColTxFreq, band);
    }
}

// ---- slips that are probably not meant ----

void CheckGeneral(Findings& findings, const RadioImage& image)
{
    const FindingSeverity warning = FindingSeverity::kWarning;
    // The row texts of every channel, used or not, are kept so that rows[n - 1] is channel n when
    // later channels compare against earlier ones.
    std::vector<ChannelRow> rows;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelView view = ViewOf(image, channel);
        rows.push_back(ChannelRowTexts(image, channel));
        const ChannelRow& row = rows.back();
        if (view.txPresent && !view.rxPresent)
            findings.Cell(warning, kRuleSetGeneral, "tx_without_rx", channel, kColTxFreq,
                          Rule(MR_TR_NOOP("Rules", "a transmit frequency without a receive frequency")),
                          Rule(MR_TR_NOOP("Rules", "a receive frequency too, or no transmit frequency")), "", "");
        // Empty tone text is taken as no signalling.
        if (view.InUse() && !row[kColTxTone].empty() && row[kColRxTone].empty())
            findings.Cell(warning, kRuleSetGeneral, "tone_tx_only", channel, kColTxTone,
                          Rule(MR_TR_NOOP("Rules", "signalling %1 on transmit only"), {row[kColTxTone]}),
                          Rule(MR_TR_NOOP("Rules", "the same signalling on receive, or none on transmit")),
                          row[kColTxTone], "");
        // Unused channels are left out of the duplicate check, but their rows were already stored
        // above.
        if (!view.InUse())
            continue;
        for (int earlier = 1; earlier < channel; ++earlier) {
            const ChannelRow& other = rows[static_cast<std::size_t>(earlier - 1)];
            bool same = true;
            // Columns 1 to 8 are compared as text, and the channel number column is not; only the
            // first earlier match is reported.
            for (int column = kColRxFreq; column < kTableColumns && same; ++column)
                same = row[static_cast<std::size_t>(column)] == other[static_cast<std::size_t>(column)];
            if (same) {
                findings.Cell(
                    warning, kRuleSetGeneral, "duplicate_channel", channel, kColChannel,
                    Rule(MR_TR_NOOP("Rules", "the same as channel %1 in every column"), {std::to_string(earlier)}),
                    Rule(MR_TR_NOOP("Rules", "a channel of its own, or an empty one")), std::to_string(earlier), "");
                break;
            }
        }
    }
}

// ---- a service's rules ----

const TransmitAllowance* AllowanceOf(const RuleSet& set, std::uint32_t units)
{
    // The first allowance in list order that allows the frequency wins, so overlapping ranges take
    // their rules from the earlier entry.
    for (const TransmitAllowance& allowance : set.allowed)
        if (allowance.Allows(units))
            return &allowance;
    return nullptr;
}

std::uint32_t NearestAllowed(const RuleSet& set, std::uint32_t units)
{
    // set.allowed must not be empty, since front() seeds the search.
    std::uint32_t best = set.allowed.front().low;
    for (const TransmitAllowance& allowance : set.allowed) {
        // Clamps to the range, then snaps down to the step grid counted from low, taking the next
        // step up only if it stays inside the range and is strictly closer. Example: low 1000,
        // high 2000, step 300 and units 1420 give down 1300 and up 1600; 1420 is 120 from 1300 and
        // 180 from 1600, so 1300.
        std::uint32_t candidate = units < allowance.low    ? allowance.low
                                  : units > allowance.high ? allowance.high
                                                           : units;
        if (allowance.step != 0 && candidate > allowance.low) {
            const std::uint32_t down = candidate - (candidate - allowance.low) % allowance.step;
            const std::uint32_t up = down + allowance.step;
            candidate = up <= allowance.high && Distance(up, units) < Distance(down, units) ? up : down;
        }
        // Across allowances only a strictly closer candidate replaces the best, so on a tie the
        // earlier one stays.
        if (Distance(candidate, units) < Distance(best, units))
            best = candidate;
    }
    return best;
}

void CheckService(Findings& findings, const RadioImage& image, const RuleSet& set)
{
    const FindingSeverity error = FindingSeverity::kError;
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelView view = ViewOf(image, channel);
        // A channel that does not transmit keeps the service's rules whatever it receives.
        if (!view.tx)
            continue;
        // view.tx is also nullopt for an undecodable field, so such a channel is skipped here and
        // reported only by the band pass.
        const std::uint32_t tx = *view.tx;
        const TransmitAllowance* allowance = AllowanceOf(set, tx);
        if (!allowance) {
            findings.Cell(error, set.name, "not_allowed", channel, kColTxFreq,
                          Rule(MR_TR_NOOP("Rules", "%1 MHz is not a transmit frequency of %2"), {Mhz(tx), set.title}),
                          Rule(MR_TR_NOOP("Rules", "%1 MHz, the nearest one allowed"), {Mhz(NearestAllowed(set, tx))}),
                          Mhz(tx), Mhz(NearestAllowed(set, tx)));
            // A frequency that is not allowed gets no split, power or bandwidth finding.
            continue;
        }
        // Comparing the optionals makes a missing receive frequency count as a split, and an
        // undecodable one shows as ? in the message.
        if (!set.splitAllowed && view.rx != view.tx)
            findings.Cell(
                error, set.name, "split", channel, kColRxFreq,
                view.rxPresent
                    ? Rule(MR_TR_NOOP("Rules", "receive %1 differs from transmit %2 MHz: %3 allows no split"),
                           {view.rx ? Mhz(*view.rx) : std::string("?"), Mhz(tx), set.title})
                    : Rule(MR_TR_NOOP("Rules", "no receive frequency: %1 receives where it transmits"), {set.title}),
                Rule(MR_TR_NOOP("Rules", "%1 MHz"), {Mhz(tx)}), view.rx ? Mhz(*view.rx) : "", Mhz(tx));
        // Low-only rules flag high power as an error, high-only rules flag low power as an error,
        // and a high-may-exceed rule flags high power only as a warning.
        if (view.High() && allowance->power == PowerRule::kLow)
            findings.Cell(error, set.name, "power", channel, kColPower,
                          allowance->powerLimit.empty()
                              ? Rule(MR_TR_NOOP("Rules", "%1 allows only low power on %2 MHz"), {set.title, Mhz(tx)})
                              : Rule(MR_TR_NOOP("Rules", "%1 allows at most %2 on %3 MHz: high power is more"),
                                     {set.title, allowance->powerLimit, Mhz(tx)}),
                          Word(kLow), "high", "low");
        else if (!view.High() && allowance->power == PowerRule::kHigh)
            findings.Cell(error, set.name, "power", channel, kColPower,
                          Rule(MR_TR_NOOP("Rules", "%1 asks for high power on %2 MHz"), {set.title, Mhz(tx)}),
                          Word(kHigh), "low", "high");
        else if (view.High() && allowance->power == PowerRule::kHighMayExceed)
            findings.Cell(FindingSeverity::kWarning, set.name, "power", channel, kColPower,
                          Rule(MR_TR_NOOP("Rules", "%1 allows at most %2 on %3 MHz: high power may be more"),
                               {set.title, allowance->powerLimit, Mhz(tx)}),
                          Word(kLow), "high", "low");
        // The expected width is the opposite of the channel's, since only a mismatch gets here.
        const bool bandwidthWrong = (allowance->bandwidth == BandwidthRule::kNarrow && !view.Narrow()) ||
                                    (allowance->bandwidth == BandwidthRule::kWide && view.Narrow());
        if (bandwidthWrong)
            findings.Cell(error, set.name, "bandwidth", channel, kColWidth,
                          Rule(MR_TR_NOOP("Rules", "%1 allows only %2 on %3 MHz"),
                               {set.title, Word(view.Narrow() ? kWide : kNarrow), Mhz(tx)}),
                          Word(view.Narrow() ? kWide : kNarrow), view.Narrow() ? "narrow" : "wide",
                          view.Narrow() ? "wide" : "narrow");
    }
}

const char* SeverityWord(FindingSeverity severity)
{
    return severity == FindingSeverity::kError ? MR_TR_NOOP("Rules", "error") : MR_TR_NOOP("Rules", "warning");
}

}  // namespace

// The passes append in this order: band and model, then general slips, then each rule set in the
// order given.
std::vector<Finding> CheckImage(const RadioImage& image, const std::vector<RuleSet>& ruleSets)
{
    std::vector<Finding> out;
    Findings findings(out);
    CheckBand(findings, image);
    CheckGeneral(findings, image);
    for (const RuleSet& set : ruleSets)
        CheckService(findings, image, set);
    return out;
}

bool HasErrors(const std::vector<Finding>& findings)
{
    // True on the first error; warnings alone give false, as does an empty list.
    for (const Finding& finding : findings)
        if (finding.severity == FindingSeverity::kError)
            return true;
    return false;
}

std::vector<std::string> ErrorKeys(const std::vector<Finding>& findings)
{
    std::vector<std::string> keys;
    for (const Finding& f : findings)
        if (f.severity == FindingSeverity::kError)
            keys.push_back(f.ruleSet + ":" + f.code + ":" + std::to_string(f.channel) + ":" + f.key);
    return keys;
}

Message FindingPlace(const Finding& finding)
{
    // Header-field findings are named by the band label when the key is band, and by the model
    // label otherwise.
    if (finding.channel == 0)
        return Message::Of("Settings", finding.key == "band" ? "频段" : "机型");
    // Duplicate-channel findings sit in column 0 and name only the channel.
    if (finding.column == kColChannel)
        return Rule(MR_TR_NOOP("Rules", "channel %1"), {std::to_string(finding.channel)});
    return Rule(MR_TR_NOOP("Rules", "channel %1, %2"),
                {std::to_string(finding.channel), Message::Of("Channel", kColumnHeaders[finding.column])});
}

Message FindingLine(const Finding& finding)
{
    // Four tab-separated parts: severity word, place, what is wrong and what would be right.
    return Message::Of(nullptr, "%1\t%2\t%3\t%4",
                       {Rule(SeverityWord(finding.severity)), FindingPlace(finding), finding.what, finding.right});
}

std::string FindingsJson(const std::vector<Finding>& findings)
{
    std::string out = "[";
    for (std::size_t i = 0; i < findings.size(); ++i) {
        const Finding& f = findings[i];
        // Each object goes on its own line after one space; the column and the two messages are
        // not written.
        out += (i ? ",\n " : "\n ");
        out += "{\"severity\": " + JsonString(f.severity == FindingSeverity::kError ? "error" : "warning") +
               ", \"rules\": " + JsonString(f.ruleSet) + ", \"code\": " + JsonString(f.code) +
               ", \"channel\": " + std::to_string(f.channel) + ", \"key\": " + JsonString(f.key) +
               ", \"found\": " + JsonString(f.found) + ", \"expected\": " + JsonString(f.expected) + "}";
    }
    // An empty list gives [] with no line break.
    out += findings.empty() ? "]" : "\n]";
    return out;
}

}  // namespace mr
