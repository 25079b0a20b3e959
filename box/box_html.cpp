/*
 * Turns a finished BoxScore into HTML by appending markup to strings; it counts nothing itself.
 * boxScorePage wraps boxScoreSection in a document with the style inline, and the section puts
 * together the line score, the batting and pitching tables and the notes, visitors before home
 * throughout. Names arrive in code page 1252 and pass through text() on their way into the markup.
 * The class names written here and the selectors in kBoxScoreStyle have to be changed together.
 */
#include "box/box_html.h"

#include "box/box_text.h"
#include "box/html_text.h"
#include "data/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace {

// Converts before escaping, so the result is UTF-8, as the page's charset line declares. Use it
// once for each piece of plain text: markup passed through it would show as text, and text passed
// twice would be escaped twice.
std::string text(const std::string& cp1252) {
    return htmlEscaped(utf8FromCp1252(cp1252));
}

// The values must come in the order of the table's column headings, since nothing here ties a
// number to its heading.
std::string cells(std::initializer_list<int> values) {
    std::string row;
    for (const int value : values) {
        row += "<td>" + std::to_string(value) + "</td>";
    }
    return row;
}

void battingTable(std::string& out, const BoxTeam& team) {
    out += "<div class=\"scroll\"><table class=\"lines\"><caption>" + text(team.name) +
           " batting</caption><thead><tr><th scope=\"col\">Batter</th><th "
           "scope=\"col\">AB</th><th scope=\"col\">R</th><th scope=\"col\">H</th><th "
           "scope=\"col\">RBI</th><th scope=\"col\">BB</th><th "
           "scope=\"col\">SO</th></tr></thead><tbody>";
    for (const BoxBatter& b : team.batting) {
        // A batter with note letter "a" is shown as "a-" and his name, which ties the row to the
        // note listed under the table.
        std::string entry = b.noteLetter.empty() ? "" : b.noteLetter + "-";
        entry = text(entry + b.name);
        // Added after the name has been escaped, because the span is markup and must reach the
        // page as it stands.
        if (const std::string positions = positionsText(b); !positions.empty()) {
            entry += " <span class=\"pos\">" + positions + "</span>";
        }
        // A batter who did not start gets the class "sub", which the style indents under the
        // others.
        out += std::string("<tr") + (b.starter ? "" : " class=\"sub\"") + "><th scope=\"row\">" +
               entry + "</th>" + cells({b.AB, b.R, b.H, b.RBI, b.BB, b.SO}) + "</tr>";
    }
    // The totals are a BoxBatter too, already summed by the time they get here, so the footer uses
    // the same six fields in the same order as the rows.
    const BoxBatter& t = team.totals;
    out += "</tbody><tfoot><tr><th scope=\"row\">Totals</th>" +
           cells({t.AB, t.R, t.H, t.RBI, t.BB, t.SO}) + "</tr></tfoot></table></div>\n";
    // Collected first so that a team without notes gets no empty list.
    std::string notes;
    for (const BoxBatter& b : team.batting) {
        if (!b.note.empty()) {
            notes += "<li>" + text(b.note) + ".</li>";
        }
    }
    if (!notes.empty()) {
        out += "<ul class=\"pinch\">" + notes + "</ul>\n";
    }
}

void pitchingTable(std::string& out, const BoxTeam& team) {
    out += "<div class=\"scroll\"><table class=\"lines\"><caption>" + text(team.name) +
           " pitching</caption><thead><tr><th scope=\"col\">Pitcher</th><th "
           "scope=\"col\">IP</th><th scope=\"col\">H</th><th scope=\"col\">R</th><th "
           "scope=\"col\">ER</th><th scope=\"col\">BB</th><th scope=\"col\">SO</th><th "
           "scope=\"col\">HR</th><th scope=\"col\">BF</th><th "
           "scope=\"col\">P-S</th></tr></thead><tbody>";
    for (const BoxPitcher& p : team.pitching) {
        std::string entry = text(p.name);
        // The decision is a single character, with 0 for none: 'W' gives "(W)" after the name.
        if (p.decision != 0) {
            entry += " <span class=\"pos\">(" + std::string(1, p.decision) + ")</span>";
        }
        // Innings are kept as a count of outs and put into words by inningsPitched. The last cell
        // joins two counts, so 97 pitches with 61 strikes reads "97-61".
        out += "<tr><th scope=\"row\">" + entry + "</th><td>" + inningsPitched(p.outs) + "</td>" +
               cells({p.H, p.R, p.ER, p.BB, p.SO, p.HR, p.BF}) + "<td>" +
               std::to_string(p.pitches) + "-" + std::to_string(p.strikes) + "</td></tr>";
    }
    out += "</tbody></table></div>\n";
}

} // namespace

std::string lineScoreHtml(const BoxScore& box, const std::string& caption,
                          const std::function<std::string(const std::string&)>& teamCell) {
    // The longer side sets the number of columns. With nine entries for the visitors and eight for
    // the home team there are nine, and the home team's last cell stays empty.
    const std::size_t innings = std::max(box.visitor.innings.size(), box.home.innings.size());
    std::string out = "<div class=\"scroll\"><table class=\"line\">";
    if (!caption.empty()) {
        out += "<caption>" + caption + "</caption>";
    }
    out += "<thead><tr><th scope=\"col\">Team</th>";
    for (std::size_t i = 0; i < innings; ++i) {
        out += "<th scope=\"col\">" + std::to_string(i + 1) + "</th>";
    }
    out += "<th scope=\"col\" class=\"rhe\">R</th><th scope=\"col\">H</th><th "
           "scope=\"col\">E</th></tr></thead><tbody>";
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        out += "<tr><th scope=\"row\">" + teamCell(team->name) + "</th>";
        // The size is checked first, so a shorter side is not read past its end. The next test
        // asks whether an entry has a value, not whether it is above zero: a scoreless inning
        // shows 0, and only an entry without a value shows x.
        for (std::size_t i = 0; i < innings; ++i) {
            // A half still to be batted is an empty cell, one not needed an x.
            const std::string runs = i >= team->innings.size() ? std::string()
                                     : team->innings[i]        ? std::to_string(*team->innings[i])
                                                               : std::string("x");
            out += "<td>" + runs + "</td>";
        }
        out += "<td class=\"rhe\">" + std::to_string(team->R) + "</td><td>" +
               std::to_string(team->H) + "</td><td>" + std::to_string(team->E) + "</td></tr>";
    }
    return out + "</tbody></table></div>\n";
}

// The pieces join into one string with nothing between them, so each must end in a complete rule
// or block. The two @media blocks stay last because a later rule wins over an earlier one of equal
// weight, as with the padding of th,td and the overflow of .scroll.
const char* const kBoxScoreStyle =
    "body{font-family:system-ui,sans-serif;margin:1rem;color:#111;background:#fff;line-height:1.35}"
    "h1{font-size:1.3rem;margin:.2rem 0}"
    ".when{color:#444;margin:0 0 .8rem}"
    ".scroll{overflow-x:auto;margin:.6rem 0}"
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums}"
    "caption{text-align:left;font-weight:600;padding:.2rem 0}"
    "th,td{padding:.15rem .45rem;text-align:right;white-space:nowrap}"
    "th[scope=row]{text-align:left;font-weight:normal}"
    "thead th{border-bottom:1px solid #888}thead th:first-child{text-align:left}"
    "tfoot th,tfoot td{border-top:1px solid #888;font-weight:600}"
    "tr.sub th[scope=row]{padding-left:1.2rem}"
    ".pos{color:#555;font-size:.9em;white-space:nowrap}"
    ".rhe{border-left:1px solid #888}"
    ".teams{display:flex;flex-wrap:wrap;gap:0 2rem}"
    // A flex item is as wide as its table unless told otherwise: then a
    // wide table widens the page instead of scrolling in its own box.
    ".teams>div{min-width:0;max-width:100%}"
    ".pinch{list-style:none;padding:0;margin:.2rem 0;font-size:.9em}"
    "dl.notes{display:grid;grid-template-columns:max-content 1fr;gap:.1rem .6rem;margin:.8rem 0}"
    "dl.notes dt{font-weight:600}dl.notes dd{margin:0}"
    // A phone's width: a long name wraps under itself so the figures stay
    // in view.
    "@media (max-width:480px){body{margin:.5rem}th,td{padding:.15rem .22rem}"
    "th[scope=row]{white-space:normal;min-width:6rem}}"
    // On paper a table is not parted from its caption or split over pages.
    "@media print{body{margin:0;font-size:10pt}.scroll{overflow:visible}a{color:inherit}"
    "table,.pinch,dl.notes{break-inside:avoid}caption{break-after:avoid}}";

std::string boxScoreSection(const BoxScore& box) {
    std::string out = "<section class=\"box\">\n<h1>" + text(box.visitor.name) + " " +
                      std::to_string(box.visitor.R) + ", " + text(box.home.name) + " " +
                      std::to_string(box.home.R) + "</h1>\n";
    char date[48];
    // Zero padding gives the form the datetime attribute needs: 7 April 2024 becomes 2024-04-07.
    // Three ints of any size, two dashes and the end mark take at most 36 bytes, so the buffer
    // holds them.
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", box.year, box.month, box.day);
    out += "<p class=\"when\"><time datetime=\"" + std::string(date) + "\">" + date + "</time>" +
           (box.field.empty() ? std::string() : ", " + text(box.field)) + "</p>\n";
    // No caption is needed, as the heading above already names both teams. The lambda does the
    // escaping that lineScoreHtml leaves to its caller.
    out += lineScoreHtml(box, "", [](const std::string& team) { return text(team); });
    // Each table gets a div of its own because the style lays out the direct children of .teams:
    // side by side where there is room, one below the other where there is not.
    out += "<div class=\"teams\">\n";
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        out += "<div>\n";
        battingTable(out, *team);
        out += "</div>\n";
    }
    out += "</div>\n<div class=\"teams\">\n";
    for (const BoxTeam* team : {&box.visitor, &box.home}) {
        out += "<div>\n";
        pitchingTable(out, *team);
        out += "</div>\n";
    }
    out += "</div>\n";
    if (!box.notes.empty()) {
        out += "<dl class=\"notes\">";
        for (const BoxNote& note : box.notes) {
            // The headings boxNotesOf writes are plain ASCII literals and need only escaping; the
            // note's text holds names from the game and needs the code page conversion as well.
            out += "<dt>" + htmlEscaped(note.heading) + "</dt><dd>" + text(note.text) + "</dd>";
        }
        out += "</dl>\n";
    }
    return out + "</section>\n";
}

// The style is pasted in unescaped, so it must never contain a closing style tag.
std::string boxScorePage(const BoxScore& box) {
    return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
           text(box.visitor.name) + " at " + text(box.home.name) + "</title>\n<style>" +
           kBoxScoreStyle + "</style>\n</head>\n<body>\n" + boxScoreSection(box) +
           "</body>\n</html>\n";
}
