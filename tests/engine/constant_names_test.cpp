/*
 * Holds the text that NameOf makes of a typed constant against a table: a single name, flags
 * joined by a bar, a sum for a phase event, or a number where nothing names the value.
 */
#include "constant_names.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ConstantNames, ValuesAreShownAsAScriptWouldWriteThem) {
  // Two string ids show where the split is made: 504700016 << 8 | 3 reads 504700016:3, while 1150,
  // which is 4 << 8 | 126, stays whole.
  const std::pair<std::string, std::string> cases[] = {
      {NameOf(LOCATION_MZONE | LOCATION_SZONE), "LOCATION_ONFIELD"},
      {NameOf(LOCATION_NONE), "LOCATION_NONE"},
      {NameOf(TYPE_SPELL | TYPE_ARMOR | CardType{0x8}), "TYPE_SPELL|TYPE_ARMOR|0x8"},
      {NameOf(EFFECT_PIERCE), "EFFECT_PIERCE"},
      {NameOf(REGISTER_FLAG_TELLAR), "EFFECT_MARKER_TELLAR"},
      {NameOf(EFFECT_COUNTER_PERMIT + COUNTER_SPELL), "EFFECT_COUNTER_PERMIT+COUNTER_SPELL"},
      {NameOf(EffectCode{CARD_CLOCK_LIZARD}), "CARD_CLOCK_LIZARD"},
      {NameOf(EVENT_PHASE + PHASE_END), "EVENT_PHASE+PHASE_END"},
      {NameOf(EVENT_PHASE_START + PHASE_DRAW), "EVENT_PHASE_START+PHASE_DRAW"},
      {NameOf(EVENT_CUSTOM + 999999999), "EVENT_CUSTOM+999999999"},
      {NameOf(WIN_REASON_NUMBER_iC1000), "WIN_REASON_NUMBER_iC1000"},
      {NameOf(WinReason{0x55}), "0x55"},
      {NameOf(HINTMSG_TARGET), "HINTMSG_TARGET"},
      {NameOf(StringId{1150}), "1150"},
      {NameOf(StringId{504700016ll << 8 | 3}), "504700016:3"},
  };
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace engine
