#include "site/hit_chart.h"

#include "plots/plot_layout.h"
#include "resources/picture_geometry.h"

namespace {

std::string n(int value) {
    return std::to_string(value);
}

void marks(std::string& svg, const std::vector<PlotSpot>& spots, bool hits) {
    for (const PlotSpot& spot : spots) {
        const int x = spot.point.x;
        const int y = spot.point.y;
        if (hits) {
            svg += "<circle class=\"hit\" cx=\"" + n(x) + "\" cy=\"" + n(y) + "\" r=\"2.6\"/>";
        } else {
            svg += "<rect class=\"out\" x=\"" + std::to_string(x - 2.2).substr(0, 6) + "\" y=\"" +
                   std::to_string(y - 2.2).substr(0, 6) + "\" width=\"4.4\" height=\"4.4\"/>";
        }
        if (spot.count > 1) {
            svg +=
                "<text x=\"" + n(x + 4) + "\" y=\"" + n(y + 2) + "\">" + n(spot.count) + "</text>";
        }
    }
}

} // namespace

std::string hitChartSvg(const std::vector<PlotSpot>& hits, const std::vector<PlotSpot>& outs) {
    using namespace field_picture;
    const auto point = [](PicturePoint p) { return n(p.x) + "," + n(p.y); };
    std::string svg =
        "<svg class=\"chart\" viewBox=\"0 0 " + n(kPlotPictureWidth) + " " + n(kPlotPictureHeight) +
        "\" role=\"img\" aria-label=\"Hit chart\" xmlns=\"http://www.w3.org/2000/svg\">";
    // The fair territory: the foul lines from home plate at 45 degrees to
    // the fence, and the infield's diamond of bases.
    // The lines reach the picture's sides, and the fence is an arc about
    // home plate through their ends.
    const int reach = kHome.x - 3;
    const int fence = reach * 1414 / 1000;
    svg += "<path class=\"fair\" d=\"M" + point(kHome) + " L" + n(kHome.x - reach) + "," +
           n(kHome.y - reach) + " A" + n(fence) + "," + n(fence) + " 0 0 1 " + n(kHome.x + reach) +
           "," + n(kHome.y - reach) + " Z\"/>";
    svg += "<polygon class=\"infield\" points=\"" + point(kHome) + " " + point(kFirst) + " " +
           point(kSecond) + " " + point(kThird) + "\"/>";
    for (const PicturePoint base : {kFirst, kSecond, kThird}) {
        svg += "<rect class=\"base\" x=\"" + n(base.x - 2) + "\" y=\"" + n(base.y - 2) +
               "\" width=\"4\" height=\"4\"/>";
    }
    marks(svg, outs, false);
    // Hits last, above the outs.
    marks(svg, hits, true);
    return svg + "</svg>";
}
