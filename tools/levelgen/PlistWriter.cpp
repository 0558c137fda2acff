/*
 * Builds a whole property list in memory as one string: a fixed header, a key and a value line for
 * each entry, then the closing tags.
 */
#include "tools/levelgen/PlistWriter.h"

namespace levelgen {

std::string PlistWriter::document(const std::vector<std::pair<std::string, int>>& entries, ValueStyle style) {
    const std::string tag = style == ValueStyle::Text ? "string" : "integer";
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n";
    // No entry is dropped or merged: a repeated key is written twice, and an empty list gives an
    // empty dict.
    for (const auto& [key, value] : entries) {
        // Keys are built from fixed prefixes and numbers: nothing to escape.
        xml += "\t<key>" + key + "</key>\n\t<" + tag + ">" + std::to_string(value) + "</" + tag + ">\n";
    }
    xml += "</dict>\n</plist>\n";
    return xml;
}

}  // namespace levelgen
