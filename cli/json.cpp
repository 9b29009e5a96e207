/*
 * Writes a report view as JSON Lines: one object per run, holding the text as a UTF-8 JSON string,
 * the colour as #RRGGBB and the bold flag. When a day is given, every object begins with that day
 * as YYYY-MM-DD.
 */
#include "cli/json.h"

#include <cstdio>

#include "core/narrow_text.h"

namespace hohmodar::cli {

std::string JsonString(std::string_view utf8)
{
    std::string json;
    json.reserve(utf8.size() + 2);
    json += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"': json += "\\\""; break;
        case '\\': json += "\\\\"; break;
        case '\r': json += "\\r"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    json += '"';
    return json;
}

std::string ViewAsJson(const ReportView& view, std::optional<Date> day)
{
    std::string dayField;
    if (day) {
        char text[32];
        std::snprintf(text, sizeof text, "\"day\": \"%04d-%02d-%02d\", ", day->year, day->month, day->day);
        dayField = text;
    }
    std::string json;
    for (const ViewRun& run : view.Runs()) {
        std::string_view text = run.text;
        // A run's trailing CRLF is dropped unless the run was cut, so a line's own break is not
        // part of its JSON text.
        if (!run.cut && text.ends_with("\r\n"))
            text.remove_suffix(2);
        const Rgb rgb = ToRgb(run.color);
        char color[8];
        // The eight-character buffer holds "#", six hex digits and the terminator.
        std::snprintf(color, sizeof color, "#%02X%02X%02X", rgb.red, rgb.green, rgb.blue);
        json += '{';
        json += dayField;
        json += "\"text\": ";
        json += JsonString(NarrowToUtf8(text));
        json += ", \"color\": \"";
        json += color;
        json += "\", \"bold\": ";
        json += run.bold ? "true" : "false";
        json += "}\n";
    }
    return json;
}

} // namespace hohmodar::cli
