/*
 * Turns clear rates into the text of an SVG picture. The reports are first gathered into charts by
 * folder and the charts sorted by their mean. Each chart then writes its axes and its lines in
 * coordinates that start at the corner of its own plot, and a group element moves the whole plot
 * to its place down the page. SVG counts y downwards, so a rate of 1 lies at y 0 and a rate of 0
 * at the foot of the plot.
 */
#include "stagetool/play/curve.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <span>

namespace wc {
namespace {

constexpr int kPlotWidth = 840, kPlotHeight = 200, kMargin = 50;
// The 80 below a plot hold its stage numbers and the title of the next chart, which stands above
// that chart's y 0.
constexpr int kChartHeight = kPlotHeight + 80;
constexpr std::size_t kStagesPerMean = 10, kStagesPerLabel = 30;

// Needs at least one rate, since it divides by their count. A chart is made only together with its
// first rate, and a run in Lines has at least one.
double Mean(std::span<const double> rates) { return std::accumulate(rates.begin(), rates.end(), 0.0) / rates.size(); }

struct Chart {
  std::string title;
  std::vector<double> rates;

  // Half a step in from the edge: a lone stage stands in the middle, at 0.5 * 840 / 1 = 420. Lines
  // also passes indexes between two stages.
  double X(double index) const { return (index + 0.5) * kPlotWidth / rates.size(); }
  static double Y(double rate) { return (1 - rate) * kPlotHeight; }
};

// A chart for each folder, named after it: folders of one name in different places are charted apart, and the files
// of a folder together, in the order of the reports.
std::vector<Chart> ChartsOf(const std::vector<StageReport>& reports) {
  std::vector<Chart> charts;
  std::map<std::filesystem::path, std::size_t> chartOf;
  for (const StageReport& report : reports) {
    // Made absolute and normal, so that "a/../b/1.json" and "b/1.json" fall into one chart.
    const std::filesystem::path folder = std::filesystem::absolute(report.file).lexically_normal().parent_path();
    // For a folder already met, emplace changes nothing and gives the old entry, so the size
    // serves as an index only for a new chart.
    const auto [entry, isNew] = chartOf.emplace(folder, charts.size());
    if (isNew) charts.push_back({folder.filename().string(), {}});
    charts[entry->second].rates.push_back(report.clearRate);
  }
  // This must come after the loop, as chartOf holds indexes into the unsorted list. Charts of
  // equal mean keep the order in which their folders were met.
  std::ranges::stable_sort(charts, std::greater(), [](const Chart& chart) { return Mean(chart.rates); });
  return charts;
}

std::string Axes(const Chart& chart) {
  // A folder name may hold these characters, which would be read as markup inside the text
  // element.
  const std::string title = std::regex_replace(chart.title, std::regex("[<>&]"), "_");
  std::string svg = fmt::format("<text y='-14' font-size='16' font-weight='bold'>{}</text>\n", title);
  for (int percent = 0; percent <= 100; percent += 20) {
    const double y = Chart::Y(percent / 100.0);
    svg += fmt::format("<path d='M0 {:.0f}h{}' stroke='#ddd'/>", y, kPlotWidth);
    svg += fmt::format("<text x='-6' y='{:.0f}' text-anchor='end'>{}%</text>\n", y + 4, percent);
  }
  // Labels count stages from 1 while X counts from 0. A chart of fewer than 30 stages gets no
  // label.
  for (std::size_t stage = kStagesPerLabel; stage <= chart.rates.size(); stage += kStagesPerLabel) {
    svg += fmt::format("<text x='{:.0f}' y='{}' text-anchor='middle'>{}</text>\n", chart.X(stage - 1), kPlotHeight + 18,
                       stage);
  }
  return svg;
}

std::string Lines(const Chart& chart) {
  const auto point = [&](double index, double rate) {
    return fmt::format("{:.1f},{:.1f} ", chart.X(index), Chart::Y(rate));
  };
  std::string stages, means;
  for (std::size_t i = 0; i < chart.rates.size(); ++i) stages += point(i, chart.rates[i]);
  for (std::size_t i = 0; i < chart.rates.size(); i += kStagesPerMean) {
    // The last run may be short: 25 rates give runs of 10, 10 and 5.
    const auto run = std::span(chart.rates).subspan(i, std::min(kStagesPerMean, chart.rates.size() - i));
    // The mean stands over the middle of its run: stages 10 to 19 give 14.5, and a last run of 20
    // to 24 gives 22.
    means += point(i + (run.size() - 1) / 2.0, Mean(run));
  }
  return fmt::format(
      "<polyline points='{}' fill='none' stroke='#7dbb8a' marker-start='url(#dot)' marker-mid='url(#dot)' "
      "marker-end='url(#dot)'/>\n<polyline points='{}' fill='none' stroke='#d9622b' stroke-width='2.5'/>\n",
      stages, means);
}

}  // namespace

std::string CurveSvg(const std::vector<StageReport>& reports) {
  const std::vector<Chart> charts = ChartsOf(reports);
  std::string svg = fmt::format(
      "<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' font-family='sans-serif' font-size='12'>\n"
      "<marker id='dot' overflow='visible'><circle r='1.8' fill='#2d7a45'/></marker>\n"
      "<rect width='100%' height='100%' fill='white'/>\n",
      kPlotWidth + 2 * kMargin, charts.size() * kChartHeight);
  for (std::size_t i = 0; i < charts.size(); ++i) {
    // Plots start 280 apart: the first at y 50, the second at 330.
    svg += fmt::format("<g transform='translate({} {})'>\n{}{}</g>\n", kMargin, kMargin + i * kChartHeight,
                       Axes(charts[i]), Lines(charts[i]));
  }
  return svg + "</svg>\n";
}

}  // namespace wc
