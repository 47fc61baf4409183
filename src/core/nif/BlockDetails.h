#pragma once

// The details of one planned block as the block list shows them, and the editing of the
// flags of node, shape and material blocks.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "nif/ConverterState.h"
#include "nif/Message.h"

namespace kel::nif {

inline constexpr const char* kNoTag = "(keine)";

struct BlockDetails {
  bool shown = false;              // false: nothing to show (no plan, no entry)
  std::vector<std::string> lines;  // the detail lines
  bool editable = false;           // the block's flags may be changed
  std::string flagsText;           // its flags in decimal when editable
  std::string tag = kNoTag;        // four-digit block number when editable
  std::string tooltip;             // hint on the usual flag values
};

// The details of the block list entry (its text, as "0004 NiTriShape", "Header" or "Footer").
BlockDetails ShowBlock(const ConverterState& s, const std::string& entry,
                       char32_t decimalSign = U'.');

struct FlagsChange {
  std::optional<Message> refusal;
  bool changed = false;
  bool disable = false;  // the tag names no block: the flags button goes off
};

// Sets the flags of the block named by tag from text.
FlagsChange ChangeFlags(ConverterState& s, const std::string& tag, const std::string& text);

}  // namespace kel::nif
