/*
 * Condenses flight results into a JSON summary for one configuration and an HTML page comparing
 * all of them. Both outputs first gather the flights into per-quantity lists and cause counts,
 * then take means, percentiles and rates from those. The page draws its charts as inline SVG
 * through one bar-chart routine, which the histogram also uses once it has sorted values into
 * bins. Everything is built as text in memory and returned to the caller.
 */
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "autopilot.hpp"

using json = nlohmann::json;

namespace {

// Interpolates linearly between the two nearest ranks, with q from 0 to 1. For 10, 20, 30, 40 and
// q = 0.5 the position is 1.5, halfway between 20 and 30, which gives 25. The list is taken by
// value because sorting must not disturb the caller's flight order.
double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    double pos = q * (v.size() - 1);
    size_t lo = size_t(std::floor(pos)), hi = size_t(std::ceil(pos));
    return v[lo] + (v[hi] - v[lo]) * (pos - lo);
}

double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / v.size();
}

struct Stats {
    std::vector<double> distance, gold, seconds, boxes;
    std::map<std::string, int> hits, deaths;
    // Divides total gold by total time, so long flights weigh more than short ones. 100 gold in 60
    // s and 500 in 240 s give 600 / 300 * 60 = 120, where averaging the two rates would give
    // 112.5. No time flown gives 0.
    double goldPerMinute() const {
        double secs = 0, g = 0;
        for (size_t i = 0; i < gold.size(); ++i) {
            secs += seconds[i];
            g += gold[i];
        }
        return secs > 0 ? g / secs * 60 : 0;
    }
};

// Appends to all four lists for each flight, which keeps them the same length and lets one index
// address the same flight in each; goldPerMinute() depends on that. Hits add up over flights,
// while each flight adds exactly one death.
Stats stats(const std::vector<FlightResult>& flights) {
    Stats s;
    for (auto& f : flights) {
        s.distance.push_back(f.distance);
        s.gold.push_back(f.gold);
        s.seconds.push_back(f.seconds);
        s.boxes.push_back(f.boxes);
        for (auto& [k, v] : f.hits) s.hits[k] += v;
        ++s.deaths[f.death];
    }
    return s;
}

// Escapes text that goes between tags. Quotes pass through unchanged, so the result is not meant
// for a quoted attribute.
std::string esc(const std::string& t) {
    std::string o;
    for (char c : t) {
        if (c == '<')
            o += "&lt;";
        else if (c == '>')
            o += "&gt;";
        else if (c == '&')
            o += "&amp;";
        else
            o += c;
    }
    return o;
}

const char* COLORS[] = {"#3fa7ff", "#ffb627", "#ff5d73", "#5bd68a",
                        "#b48cff", "#ff8c42", "#40e0d0"};

// The chart's labels, at 11 px: a generous width per character, so that an estimate never
// lets a label run past the chart.
constexpr double LABEL_CHAR_W = 6.6, LABEL_H = 11;

// A bar chart: one bar per label, optional whiskers (low, high). Labels that do not fit under
// their bar are slanted, ending under it, and the margins grow to hold the longest one.
std::string bars(const std::string& title, const std::vector<std::string>& labels,
                 const std::vector<double>& values,
                 const std::vector<std::pair<double, double>>& range, const std::string& unit) {
    const int W = 760, R = 20, T = 40, PLOT_H = 190;
    size_t longest = 0;
    for (auto& l : labels) longest = std::max(longest, l.size());
    const double label_w = LABEL_CHAR_W * double(longest);
    // The slot width depends on the left margin, which in turn depends on whether labels slant, so
    // a first guess with the minimum margin of 70 breaks the circle. Ten labels of 20 characters
    // are about 132 px wide against a guessed slot of 67, so they slant.
    const double slot_guess = double(W - 70 - R) / double(std::max<size_t>(1, values.size()));
    const bool slant = label_w > slot_guess * 0.95;
    const double cos_a = std::cos(0.6), sin_a = std::sin(0.6);  // a 34 degree slant
    // A slanted label ends under the middle of its bar and reaches this far left and down.
    const double reach_x = slant ? label_w * cos_a + LABEL_H * sin_a : 0;
    const double reach_y = slant ? label_w * sin_a + LABEL_H * cos_a : LABEL_H;
    // Only the part of a slanted label that passes the left edge of the first slot needs extra
    // margin. In the same example the reach is about 115, so the margin becomes 115 - 33.5 + 8,
    // about 90, and the final slot shrinks to about 65.
    const double L = std::max(70.0, reach_x - slot_guess / 2 + 8);
    const double slot = (W - L - R) / double(std::max<size_t>(1, values.size()));
    const double B = 18 + reach_y + 8;
    const double H = T + PLOT_H + B;
    const double base = T + PLOT_H;
    // Starting from 1 keeps the scale's divisor above zero when every value is 0. The upper
    // whisker ends count too, so they stay inside the plot; a range that is not empty must have
    // one pair per value.
    double top = 1;
    for (size_t i = 0; i < values.size(); ++i)
        top = std::max({top, values[i], range.empty() ? 0.0 : range[i].second});
    std::ostringstream o;
    o << "<svg viewBox='0 0 " << W << " " << H << "' width='" << W << "' height='" << H << "'>";
    o << "<text x='" << W / 2 << "' y='24' text-anchor='middle' class='t'>" << esc(title)
      << "</text>";
    for (int g = 0; g <= 4; ++g) {
        double v = top * g / 4, y = base - PLOT_H * g / 4.0;
        o << "<line x1='" << L << "' x2='" << W - R << "' y1='" << y << "' y2='" << y
          << "' class='g'/>";
        o << "<text x='" << L - 6 << "' y='" << y + 4 << "' text-anchor='end' class='a'>"
          << std::lround(v) << "</text>";
    }
    // SVG's y axis points down, so larger values are subtracted from the baseline.
    auto yOf = [&](double v) { return base - PLOT_H * v / top; };
    for (size_t i = 0; i < values.size(); ++i) {
        // The bar fills the middle 70% of its slot, leaving 15% free on either side. Labels are
        // read by the same index as values, so there must be at least as many of them.
        double x = L + slot * i + slot * 0.15, w = slot * 0.7, cx = x + w / 2;
        o << "<rect x='" << x << "' y='" << yOf(values[i]) << "' width='" << w << "' height='"
          << base - yOf(values[i]) << "' fill='" << COLORS[i % 7] << "'><title>" << esc(labels[i])
          << ": " << std::lround(values[i]) << " " << unit << "</title></rect>";
        if (!range.empty())
            o << "<line x1='" << cx << "' x2='" << cx << "' y1='" << yOf(range[i].first) << "' y2='"
              << yOf(range[i].second) << "' class='w'/>";
        if (slant)
            o << "<text transform='translate(" << cx + 4 << "," << base + 14
              << ") rotate(-34)' text-anchor='end' class='a'>" << esc(labels[i]) << "</text>";
        else
            o << "<text x='" << cx << "' y='" << base + 18 << "' text-anchor='middle' class='a'>"
              << esc(labels[i]) << "</text>";
    }
    o << "</svg>";
    return o.str();
}

// Round steps of 1, 2 or 5 times a power of ten, the first that spans `span` in `bins` bins.
double roundStep(double span, int bins) {
    // The minimum of 1 keeps the logarithm defined for a zero span and the bins at least one unit
    // wide. A span of 4300 in 15 bins gives raw 286.7 and p = 100; 200 is too small, so the step
    // is 500.
    double raw = std::max(span / bins, 1.0);
    double p = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= raw) return m * p;
    return 10 * p;
}

// The bins reach to the 95th percentile; the few flights beyond share the last bin, so a
// single long flight does not stretch the chart into an empty tail.
std::string histogram(const std::string& title, const std::vector<double>& values) {
    if (values.empty()) return {};
    const int BINS = 16;
    // One bin is held back for the tail, so the other 15 must span the 95th percentile. With a
    // percentile of 4300 the step is 500 and the sixteenth bin starts at 7500.
    double step = roundStep(percentile(values, 0.95), BINS - 1);
    double hi = *std::max_element(values.begin(), values.end());
    // Short data gets fewer bins: with a step of 500 and a longest flight of 6200 there are 13,
    // the last labelled "6000+".
    int n = std::min(BINS, int(hi / step) + 1);
    std::vector<double> counts(n, 0);
    // Values beyond the last bin are clamped into it. Values must not be negative, since the
    // quotient is used as an index.
    for (double v : values) counts[std::min(n - 1, int(v / step))] += 1;
    std::vector<std::string> labels;
    for (int i = 0; i < n; ++i) {
        std::string from = std::to_string(long(i * step));
        labels.push_back(i + 1 < n ? from + "-" + std::to_string(long((i + 1) * step))
                                   : from + "+");
    }
    return bars(title, labels, counts, {}, "flights");
}

}  // namespace

// An empty flight list still gives a full summary, with zeros for the averages, percentiles and
// shares. The level is written counting from 1, as in the label, though the configuration counts
// from 0.
std::string summaryJson(const PilotConfig& config, const std::vector<FlightResult>& flights) {
    Stats s = stats(flights);
    json j = {{"config", config.label()},
              {"plane", config.plane},
              {"level", config.level + 1},
              {"pilot_stars", config.pilot_stars},
              {"flights", flights.size()},
              {"distance",
               {{"mean", mean(s.distance)},
                {"median", percentile(s.distance, 0.5)},
                {"p10", percentile(s.distance, 0.1)},
                {"p90", percentile(s.distance, 0.9)}}},
              {"reached", {{"2000", 0}, {"5000", 0}, {"30000", 0}}},
              {"gold_per_flight", mean(s.gold)},
              {"gold_per_minute", s.goldPerMinute()},
              {"boxes_per_flight", mean(s.boxes)},
              {"flight_seconds", mean(s.seconds)},
              {"hits", s.hits},
              {"deaths", s.deaths}};
    json broken = json::array();
    for (auto& f : flights)
        for (auto& b : f.broken) broken.push_back({{"flight", f.index}, {"what", b}});
    j["broken"] = broken;
    // Each mark serves as both the JSON key and, parsed, the threshold, and its share replaces the
    // zero set above. The share is a fraction, so 3 of 4 flights give 0.75.
    for (const char* mark : {"2000", "5000", "30000"}) {
        int reached = 0;
        for (double d : s.distance) reached += d >= std::stod(mark);
        j["reached"][mark] = flights.empty() ? 0.0 : double(reached) / flights.size();
    }
    return j.dump();
}

// Results are matched to configurations by position, so there must be a list for each one. The
// loop writes the table rows and also collects the series for the charts, which therefore can only
// be drawn after it.
std::string reportHtml(const std::vector<PilotConfig>& configs,
                       const std::vector<std::vector<FlightResult>>& results) {
    std::ostringstream o;
    o << "<!doctype html><html><head><meta charset='utf-8'><title>Aerolane autopilot report</title>"
         "<style>body{font-family:sans-serif;background:#0d1626;color:#e8eefc;margin:24px}"
         "svg{background:#14213a;border-radius:8px;margin:8px 0}.t{fill:#fff;font-size:16px}"
         ".a{fill:#b8c4dc;font-size:11px}.g{stroke:#2a3a5c}.w{stroke:#fff;stroke-width:2}"
         "table{border-collapse:collapse}td,th{border:1px solid #2a3a5c;padding:4px "
         "8px;text-align:right}"
         "</style></head><body><h1>Aerolane autopilot report</h1>";
    std::vector<std::string> labels;
    std::vector<double> medians, gpm;
    std::vector<std::pair<double, double>> spread;
    std::map<std::string, int> deaths;
    std::vector<double> all;
    o << "<table><tr><th>configuration</th><th>flights</th><th>median</th><th>p10</th><th>p90</th>"
         "<th>reach 2000</th><th>reach 5000</th><th>gold/min</th></tr>";
    for (size_t c = 0; c < configs.size(); ++c) {
        Stats s = stats(results[c]);
        labels.push_back(configs[c].label());
        medians.push_back(percentile(s.distance, 0.5));
        spread.push_back({percentile(s.distance, 0.1), percentile(s.distance, 0.9)});
        gpm.push_back(s.goldPerMinute());
        for (auto& [k, v] : s.deaths) deaths[k] += v;
        all.insert(all.end(), s.distance.begin(), s.distance.end());
        // Integer arithmetic drops the remainder, so 2 flights of 3 show as 66%.
        auto share = [&](double mark) {
            int n = 0;
            for (double d : s.distance) n += d >= mark;
            return s.distance.empty() ? 0 : 100 * n / int(s.distance.size());
        };
        o << "<tr><td style='text-align:left'>" << esc(labels.back()) << "</td><td>"
          << s.distance.size() << "</td><td>" << std::lround(medians.back()) << "</td><td>"
          << std::lround(spread.back().first) << "</td><td>" << std::lround(spread.back().second)
          << "</td><td>" << share(2000) << "%</td><td>" << share(5000) << "%</td><td>"
          << std::lround(gpm.back()) << "</td></tr>";
    }
    o << "</table>";
    o << histogram("Distance flown (all flights)", all);
    o << bars("Distance by plane and level (median, p10-p90)", labels, medians, spread, "distance");
    o << bars("Gold per minute", labels, gpm, {}, "gold/min");
    // Deaths are pooled over all configurations, and the map's order makes the bars alphabetical
    // by cause.
    std::vector<std::string> causes;
    std::vector<double> counts;
    for (auto& [k, v] : deaths) {
        causes.push_back(k);
        counts.push_back(v);
    }
    o << bars("Final death by cause", causes, counts, {}, "flights");
    o << "</body></html>\n";
    return o.str();
}
