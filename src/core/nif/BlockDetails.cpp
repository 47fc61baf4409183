/*
 * Turns an entry of the block list into display lines and writes edited flags back into the plan.
 * ShowBlock reads the block number from the entry's first four characters, looks up the block's
 * kind and collects its lines; for blocks with editable flags it also hands out a tag. ChangeFlags
 * takes that tag back together with the typed text, so the two must agree on which kinds can be
 * edited. Both work on the plan in ConverterState, where block numbers are positions in blockKind.
 */
#include "nif/BlockDetails.h"

#include <cctype>
#include <charconv>

#include "nif/BuildMesh.h"
#include "nif/NumberText.h"

namespace kel::nif {

namespace {

void NodeLines(const NodeBlock& n, BlockDetails& d) {
  d.lines.push_back(n.name);
  d.lines.push_back("Flags: " + std::to_string(n.flags));
  d.lines.push_back("Properties" + std::to_string(n.properties.size()));
  d.lines.push_back("Children " + std::to_string(n.children.size()));
  // Places that BuildMesh left empty hold -1 and are listed as "Child -1".
  for (std::int32_t c : n.children) d.lines.push_back("Child " + std::to_string(c));
}

// The tag has the same four-digit form as the start of a list entry, so EntryNumber can read both.
void Editable(BlockDetails& d, std::int32_t number, std::int16_t flags, const char* tooltip) {
  d.editable = true;
  d.flagsText = std::to_string(flags);
  d.tag = FourDigits(number);
  d.tooltip = tooltip;
}

// Leading digits of the entry: the block number.
std::optional<std::int32_t> EntryNumber(const std::string& entry) {
  if (entry.size() < 4) return std::nullopt;
  std::int32_t n = 0;
  const char* b = entry.data();
  auto [end, ec] = std::from_chars(b, b + 4, n);
  // All four characters must belong to the number: "0004 NiTriShape" gives 4, while "12 x" stops
  // after two characters and gives nothing.
  if (ec != std::errc() || end != b + 4) return std::nullopt;
  return n;
}

// The whole text as a signed 16-bit number, blanks around it allowed.
std::optional<std::int16_t> ParseFlags(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && text[b] == ' ') ++b;
  while (e > b && text[e - 1] == ' ') --e;
  if (b == e) return std::nullopt;
  // from_chars accepts a minus sign but no plus sign, so a plus is skipped by hand: " +12 " gives
  // 12.
  if (text[b] == '+') ++b;
  // Parsed in a wider type so that 40000 is read in full and then refused by the range check, not
  // cut to 16 bits.
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data() + b, text.data() + e, v);
  // The end must be reached as well, otherwise "12a" would pass as 12.
  if (ec != std::errc() || end != text.data() + e) return std::nullopt;
  if (v < -32768 || v > 32767) return std::nullopt;
  return static_cast<std::int16_t>(v);
}

}  // namespace

BlockDetails ShowBlock(const ConverterState& s, const std::string& entry, char32_t decimalSign) {
  BlockDetails d;
  const MeshPlan& plan = s.plan;
  // Without a finished picture or a plan there are no blocks, and the result keeps shown = false.
  if (s.pictureReady != kSet || plan.blockCount == 0 || entry.empty()) return d;
  // Set before the number is read, so an entry without a readable number counts as shown but has
  // no lines.
  d.shown = true;
  if (entry == "Header") {
    d.lines = {"NetImmerse File, Format Version 4.0.0.2", "Version:  4.0.0.2",
               "Blocks: " + std::to_string(plan.blockCount)};
    return d;
  }
  if (entry == "Footer") {
    d.lines = {"Footer 01000000 00000000"};
    return d;
  }
  const auto number = EntryNumber(entry);
  if (!number) return d;
  const std::int32_t n = *number;
  auto show = [decimalSign](float v) { return ShowNumber(v, decimalSign); };
  // Kinds that do not call Editable keep the tag kNoTag, which makes ChangeFlags answer with
  // disable.
  switch (plan.KindOf(n)) {
    case kRootNode:
      NodeLines(plan.nodes[0], d);
      Editable(d, n, plan.nodes[0].flags,
               "Für NiNodes werden meist Flag-Werte von 10 oder 12 eingesetzt");
      break;
    case kCollisionRoot:
      NodeLines(plan.nodes[1], d);
      Editable(d, n, plan.nodes[1].flags, "Für RCNodes werden meist Flag-Werte von 3 eingesetzt");
      break;
    case kShape:
      // The lookup can come back empty even though the kind fits; then there are no lines and
      // nothing to edit.
      if (const ShapeBlock* sh = plan.Shape(n)) {
        d.lines.push_back(sh->name);
        d.lines.push_back("Flags: " + std::to_string(sh->flags));
        d.lines.push_back("nProps " + std::to_string(sh->properties.size()));
        for (std::size_t i = 0; i < sh->properties.size(); ++i)
          d.lines.push_back("Prop " + std::to_string(i + 1) + ": " +
                            std::to_string(sh->properties[i]));
        d.lines.push_back("Data-> " + std::to_string(sh->data));
        Editable(d, n, sh->flags, "Für Shapes werden meist Flag-Werte von 2 oder 4 eingesetzt");
      }
      break;
    case kTexturing:
      if (const TexturingBlock* t = plan.Texturing(n))
        d.lines.push_back("Source->" + std::to_string(t->source));
      break;
    case kSourceTexture:
      if (const SourceTextureBlock* t = plan.SourceTexture(n)) d.lines.push_back(t->textureFile);
      break;
    case kMaterialBlock:
      if (const MaterialBlock* m = plan.MaterialOf(n)) {
        // Gloss and alpha have no fields of their own here: they are taken from the alpha parts of
        // the emissive and ambient colours.
        const Material& c = m->colours;
        d.lines = {m->name,
                   "Flags: " + std::to_string(m->flags),
                   "Ambient R: " + show(c.ambient.r),
                   "Ambient G: " + show(c.ambient.g),
                   "Ambient B: " + show(c.ambient.b),
                   "Diffuse R: " + show(c.diffuse.r),
                   "Diffuse G: " + show(c.diffuse.g),
                   "Diffuse B: " + show(c.diffuse.b),
                   "Specular R: " + show(c.specular.r),
                   "Specular G: " + show(c.specular.g),
                   "Specular B: " + show(c.specular.b),
                   "Emissive R: " + show(c.emissive.r),
                   "Emissive G: " + show(c.emissive.g),
                   "Emissive B: " + show(c.emissive.b),
                   "Gloss (v. Emissive Alpha): " + show(c.emissive.a),
                   "Alpha (v. Ambient Alpha): " + show(c.ambient.a)};
        Editable(d, n, m->flags, "In NiMaterialProperty findet man meistens Flag-Werte von 1");
      }
      break;
    case kShapeData:
      if (const ShapeDataBlock* sd = plan.ShapeData(n)) {
        d.lines = {"Dreiecke: " + std::to_string(sd->triangleCount),
                   "Vertizen: " + std::to_string(sd->vertexCount),
                   "HatTexel: " + std::to_string(sd->uvMarker),
                   "HatNormals: " + std::to_string(sd->normalsMarker),
                   "Radius: " + show(sd->radius)};
      }
      break;
    default:
      break;
  }
  return d;
}

FlagsChange ChangeFlags(ConverterState& s, const std::string& tag, const std::string& text) {
  FlagsChange r;
  // Checked before the text, so a block without flags switches the button off and never brings up
  // the message about an invalid value.
  if (tag == kNoTag) {
    r.disable = true;
    return r;
  }
  const auto value = ParseFlags(text);
  // A refusal leaves the plan untouched.
  if (!value) {
    r.refusal = Message{"Geht nicht...", "Ungültiger Wert für Flag!", FocusTarget::kFlags};
    return r;
  }
  const auto number = EntryNumber(tag);
  // An unreadable tag changes nothing and gives no message; changed stays false.
  if (!number) return r;
  MeshPlan& plan = s.plan;
  switch (plan.KindOf(*number)) {
    case kMaterialBlock:
      // The comma joins both assignments under the if, so changed is reported only when a block
      // was really written.
      if (MaterialBlock* m = plan.MaterialOf(*number)) m->flags = *value, r.changed = true;
      break;
    case kRootNode:
      // The two nodes have fixed places: 0 is the root, 1 the collision root.
      plan.nodes[0].flags = *value;
      r.changed = true;
      break;
    case kShape:
      if (ShapeBlock* sh = plan.Shape(*number)) sh->flags = *value, r.changed = true;
      break;
    case kCollisionRoot:
      plan.nodes[1].flags = *value;
      r.changed = true;
      break;
    default:
      break;
  }
  return r;
}

}  // namespace kel::nif
