#pragma once
// A small XML reader on pugixml for the translations file. Documents with a
// DOCTYPE are refused (no DTD, no entity expansion), and so are documents
// larger than the cap.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;  // the concatenated text and CDATA directly inside
  std::vector<XmlElement> children;

  const std::string* attribute(std::string_view n) const;
  const XmlElement* child(std::string_view n) const;
};

struct XmlResult {
  std::optional<XmlElement> root;
  std::string error;  // empty on success
};

XmlResult parseXml(std::string_view text, std::size_t maxBytes = 8u << 20);

}  // namespace rt
