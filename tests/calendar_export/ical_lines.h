#pragma once

// Reading an iCalendar file back as a strict calendar program would: content lines, parameters and
// TEXT values by the grammar of RFC 5545.
#include <optional>
#include <string>
#include <vector>

namespace biteclock::testing {

/// The file's content lines, each continuation line (CR LF and one blank) joined to the one before.
inline std::vector<std::string> contentLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (!line.empty() && line[0] == ' ' && !lines.empty()) {
            lines.back() += line.substr(1);
        } else {
            lines.push_back(line);
        }
        start = end + 2;
    }
    return lines;
}

/// The property name of a content line: what comes before its first ';' or ':'.
inline std::string propertyName(const std::string& line) {
    return line.substr(0, line.find_first_of(";:"));
}

/// Each value the parameter `name` has in the line, as the grammar splits them: values are separated
/// by commas, and each is a quoted string (without its quotes) or text up to the next ',', ';' or ':'.
/// Empty when the line has no such parameter.
inline std::vector<std::string> parameterValues(const std::string& line, const std::string& name) {
    std::vector<std::string> found;
    std::size_t at = propertyName(line).size();
    while (at < line.size() && line[at] == ';') {
        const std::size_t equals = line.find('=', at);
        if (equals == std::string::npos) {
            return found;
        }
        const std::string parameter = line.substr(at + 1, equals - at - 1);
        std::vector<std::string> values;
        at = equals;
        do {
            ++at;
            std::size_t end = 0;
            if (at < line.size() && line[at] == '"') {
                end = line.find('"', at + 1);
                if (end == std::string::npos) {
                    return found;
                }
                values.push_back(line.substr(at + 1, end - at - 1));
                ++end;
            } else {
                end = line.find_first_of(",;:", at);
                if (end == std::string::npos) {
                    return found;
                }
                values.push_back(line.substr(at, end - at));
            }
            at = end;
        } while (at < line.size() && line[at] == ',');
        if (parameter == name) {
            found = values;
        }
    }
    return found;
}

/// The value after the line's first ':' outside quotes, read as TEXT: escapes undone; none when it
/// holds a bare ',' or ';' or an unknown escape, which the TEXT grammar does not allow.
inline std::optional<std::string> textValue(const std::string& line) {
    bool quoted = false;
    std::size_t colon = 0;
    for (; colon < line.size(); ++colon) {
        if (line[colon] == '"') {
            quoted = !quoted;
        } else if (line[colon] == ':' && !quoted) {
            break;
        }
    }
    std::string text;
    for (std::size_t i = colon + 1; i < line.size(); ++i) {
        const char c = line[i];
        if (c == ',' || c == ';') {
            return std::nullopt;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (++i == line.size()) {
            return std::nullopt;
        }
        const char next = line[i];
        if (next == 'n' || next == 'N') {
            text += '\n';
        } else if (next == '\\' || next == ',' || next == ';') {
            text += next;
        } else {
            return std::nullopt;
        }
    }
    return text;
}

} // namespace biteclock::testing
