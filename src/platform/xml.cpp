#include "platform/xml.h"

#include <pugixml.hpp>

namespace rt {

const std::string* XmlElement::attribute(std::string_view n) const {
  for (const auto& [key, value] : attributes) {
    if (key == n) return &value;
  }
  return nullptr;
}

const XmlElement* XmlElement::child(std::string_view n) const {
  for (const auto& c : children) {
    if (c.name == n) return &c;
  }
  return nullptr;
}

namespace {

// Deeper nesting than this is refused: the tree is built and torn down
// recursively, and no document this reader serves comes anywhere near it.
constexpr int kMaxDepth = 256;

struct Position {
  std::size_t line = 1, column = 1;
};

Position positionOf(std::string_view text, std::size_t offset) {
  Position p;
  if (offset > text.size()) offset = text.size();
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++p.line;
      p.column = 1;
    } else {
      ++p.column;
    }
  }
  return p;
}

// Converts an element; false when the nesting is too deep.
bool convert(const pugi::xml_node& node, XmlElement& out, int depth) {
  if (depth > kMaxDepth) return false;
  out.name = node.name();
  for (const auto& a : node.attributes()) out.attributes.emplace_back(a.name(), a.value());
  for (const auto& c : node.children()) {
    switch (c.type()) {
      case pugi::node_pcdata:
      case pugi::node_cdata:
        out.text += c.value();
        break;
      case pugi::node_element:
        out.children.emplace_back();
        if (!convert(c, out.children.back(), depth + 1)) return false;
        break;
      default:
        break;
    }
  }
  return true;
}

}  // namespace

XmlResult parseXml(std::string_view text, std::size_t maxBytes) {
  XmlResult result;
  if (text.size() > maxBytes) {
    result.error = "XML document too large: " + std::to_string(text.size()) + " bytes, the limit is " +
                   std::to_string(maxBytes);
    return result;
  }

  // Parsing the DOCTYPE as a node (rather than skipping it) lets us see that
  // there is one and refuse the document. pugixml never expands entities
  // beyond the five predefined ones and character references; any other
  // reference is left as literal text.
  pugi::xml_document doc;
  const unsigned options = pugi::parse_default | pugi::parse_doctype;
  const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), options, pugi::encoding_auto);
  if (!parsed) {
    const auto pos = positionOf(text, static_cast<std::size_t>(parsed.offset));
    result.error = std::string("XML parse error at line ") + std::to_string(pos.line) + ", column " +
                   std::to_string(pos.column) + ": " + parsed.description();
    return result;
  }

  pugi::xml_node root;
  for (const auto& n : doc.children()) {
    if (n.type() == pugi::node_doctype) {
      result.error = "XML document refused: it has a DOCTYPE declaration";
      return result;
    }
    if (n.type() == pugi::node_element) {
      if (root) {
        result.error = "XML document has more than one root element";
        return result;
      }
      root = n;
    }
  }
  if (!root) {
    result.error = "XML document has no root element";
    return result;
  }

  XmlElement top;
  if (!convert(root, top, 1)) {
    result.error = "XML document refused: elements nested deeper than " + std::to_string(kMaxDepth);
    return result;
  }
  result.root = std::move(top);
  return result;
}

}  // namespace rt
