/*
 * Parses an SVG into its named top-level groups and can wrap any one of them as a drawing of its
 * own. The constructor checks ids and references over the whole tree, then reads and strips the
 * groups' attributes, and keeps the markup of all the root's children as one string. Isolate puts
 * that string into a new SVG, so a group still finds the gradients and shapes it shares with
 * others.
 */
#include "bake/art/drawing.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "bake/art/art_error.h"

namespace wc {
namespace {

using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

const char* Chars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

bool Is(const xmlNode* element, std::string_view name) { return Chars(element->name) == name; }

[[noreturn]] void Fail(const xmlNode* element, std::string_view problem) {
  throw ArtError(fmt::format("line {}: {}", xmlGetLineNo(element), problem));
}

std::string Attribute(const xmlNode* element, const char* name) {
  const std::unique_ptr<xmlChar, xmlFreeFunc> value(xmlGetProp(element, BAD_CAST name), xmlFree);
  return value ? Chars(value.get()) : "";
}

std::vector<xmlNode*> ChildrenOf(xmlNode* parent) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

Document Parse(std::string_view svg) {
  // The parser may not reach the network, and it prints nothing itself: its last error becomes the
  // ArtError's message instead.
  constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
  Document document(xmlReadMemory(svg.data(), static_cast<int>(svg.size()), nullptr, nullptr, kOptions), xmlFreeDoc);
  if (document) return document;
  const xmlError* error = xmlGetLastError();
  if (!error || !error->message) throw ArtError("not an SVG file");
  const std::string_view message = error->message;
  // libxml2 ends its messages with a newline, so the text is cut at the first one.
  throw ArtError(fmt::format("line {}: {}", error->line, message.substr(0, message.find('\n'))));
}

// The renderer passes over a reference to nothing in silence, which would leave a hole in a sprite.
class ReferenceCheck {
 public:
  explicit ReferenceCheck(xmlNode* root) {
    Visit(root);
    // References are looked up after the whole walk, because an element may refer to an id that
    // comes later in the file.
    for (const auto& [id, user] : references_) {
      if (!ids_.contains(id)) Fail(user, fmt::format("nothing has the id \"{}\"", id));
    }
  }

 private:
  void Visit(xmlNode* element) {
    if (Is(element, "text")) Fail(element, "a sprite holds no <text>: draw the letters, or let the game set them");
    const std::string id = Attribute(element, "id");
    if (!id.empty() && !ids_.insert(id).second) Fail(element, fmt::format("the id \"{}\" is used twice", id));
    if (const std::string link = Attribute(element, "href"); link.starts_with('#')) {
      // emplace keeps the first entry for an id, so a missing one is reported at the first element
      // that refers to it.
      references_.emplace(link.substr(1), element);
    }
    for (const char* name : {"fill", "stroke", "clip-path", "mask"}) {
      const std::string value = Attribute(element, name);
      // In "url(#sky)" the name starts at 5 and the bracket stands at 8, so 3 letters are taken:
      // "sky".
      if (value.starts_with("url(#")) references_.emplace(value.substr(5, value.find(')') - 5), element);
    }
    for (xmlNode* child : ChildrenOf(element)) Visit(child);
  }

  std::set<std::string> ids_;
  std::map<std::string, const xmlNode*> references_;
};

std::optional<Rect> RectAttribute(const xmlNode* element, const char* name) {
  if (!xmlHasProp(element, BAD_CAST name)) return std::nullopt;
  std::istringstream numbers(Attribute(element, name));
  Vec2 corner{0, 0}, size{0, 0};
  std::string rest;
  // Four numbers must be read and nothing may follow: "0 0 10 10 5" fails because a fifth word is
  // left, and a width or height of 0 fails too.
  if (!(numbers >> corner.x >> corner.y >> size.x >> size.y) || numbers >> rest || size.x <= 0 || size.y <= 0) {
    Fail(element, fmt::format("{} must be \"x y width height\"", name));
  }
  return Rect{corner, corner + size};
}

// Also takes off the group what serves only the sheet: its place there, and whether it shows.
Drawing::Group TakeGroup(xmlNode* element) {
  const std::string transform = Attribute(element, "transform");
  // The first closing bracket must also be the last character, so "translate(3 4) scale(2)" is
  // refused.
  const bool onlyMoves = transform.starts_with("translate(") && transform.find(')') == transform.size() - 1;
  if (!transform.empty() && !onlyMoves) Fail(element, "a sprite's own transform may only be one translate");
  // Without its translate the group's own origin lands on the origin of the isolated view, and
  // without its display attribute a group hidden on the sheet is drawn all the same.
  xmlUnsetProp(element, BAD_CAST "transform");
  xmlUnsetProp(element, BAD_CAST "display");
  return {Attribute(element, "id"), RectAttribute(element, "data-frame"), RectAttribute(element, "data-stretch")};
}

std::string Markup(xmlNode* element) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
  // The text belongs to the buffer, so it is copied into the returned string before the buffer is
  // freed.
  return Chars(xmlBufferContent(buffer.get()));
}

}  // namespace

Drawing::Drawing(std::string_view svg) {
  const Document document = Parse(svg);
  xmlNode* root = xmlDocGetRootElement(document.get());
  if (!Is(root, "svg")) Fail(root, "not an SVG file");
  const ReferenceCheck check(root);

  // Prefixes declared on the root are not repeated in the markup of its children, so they are
  // collected here and declared again on each isolated SVG.
  for (const xmlNs* space = root->nsDef; space; space = space->next) {
    if (space->prefix) namespaces_ += fmt::format(R"( xmlns:{}="{}")", Chars(space->prefix), Chars(space->href));
  }
  for (xmlNode* child : ChildrenOf(root)) {
    // TakeGroup has to come before Markup, or the dumped text would still carry the transform and
    // display it removes.
    if (Is(child, "g") && !Attribute(child, "id").empty()) groups_.push_back(TakeGroup(child));
    content_ += Markup(child);
  }
  if (groups_.empty()) Fail(root, "no sprite: there is no top-level <g> with an id");
}

std::string Drawing::Isolate(const Group& group, Rect view, float pixelsPerUnit) const {
  const Vec2 size = view.Size();
  // What stands in defs is not painted by itself, so the picture shows just the group that the use
  // element names. A view of 10 by 20 units at 2 pixels a unit becomes 20 by 40 pixels, with the
  // viewBox still in units.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"{} width="{}" height="{}" viewBox="{} {} {} {}">)"
                     R"(<defs>{}</defs><use href="#{}"/></svg>)",
                     namespaces_, size.x * pixelsPerUnit, size.y * pixelsPerUnit, view.min.x, view.min.y, size.x,
                     size.y, content_, group.id);
}

}  // namespace wc
