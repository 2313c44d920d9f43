// What the tests of the Xyz families share.
#pragma once

#include "board.h"

// An Xyz Monster on the player's field, with plain materials.
inline Card PlaceXyz(Board& board, Passcode code, int materials = 1, Player player = me) {
  Card xyz = board.Place(player, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

// A monster of the player's that is an Xyz Monster only while it is on the field, or, when
// `xyz_afterwards`, only once it has left it: for the cards that ask what a monster that left is
// now.
inline Card PlaceXyzOnlyOnOneSide(Board& board, bool xyz_afterwards, Plain plain = {}) {
  plain.type = xyz_afterwards ? TYPE_XYZ | TYPE_EFFECT : TYPE_EFFECT;
  Card monster = board.Place(me, LOCATION_MZONE, plain);
  SingleEffect(monster, xyz_afterwards ? EFFECT_REMOVE_TYPE : EFFECT_ADD_TYPE)
      .SetValue(TYPE_XYZ)
      .SetReset(RESET_EVENT | RESETS_STANDARD)
      .RegisterOn(monster);
  return monster;
}

struct XyzRecipe {
  Passcode code;
  int level;
  int count;
  Race race = RACE_NONE;  // that the materials must have, if any
  Attribute attribute = ATTRIBUTE_NONE;
};

// One material short, no monster of a wrong Level, race or attribute completes the summon; with the
// last right one it is made. An effect cannot summon the monster in place of the procedure.
inline void ExpectSummonedOnlyBy(const XyzRecipe& recipe) {
  SCOPED_TRACE(recipe.code);
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, recipe.code);
  const Plain right = {.attribute = recipe.attribute ? recipe.attribute : ATTRIBUTE_DIVINE,
                       .race = recipe.race ? recipe.race : RACE_DIVINE,
                       .level = recipe.level};
  Group materials = board.Fill(me, LOCATION_MZONE, recipe.count - 1, right);
  Plain wrong_level = right;
  ++wrong_level.level;
  board.Place(me, LOCATION_MZONE, wrong_level);
  if (recipe.race || recipe.attribute) {
    board.Place(me, LOCATION_MZONE,
                {.attribute = ATTRIBUTE_DIVINE, .race = RACE_DIVINE, .level = recipe.level});
  }
  EXPECT_FALSE(board.CanSpecialSummon(xyz));

  materials.AddCard(board.Place(me, LOCATION_MZONE, right));
  board.SpecialSummon(xyz).Choose(materials).Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_TRUE(xyz.GetOverlayGroup().Equal(materials));

  Card copy = board.Place(me, LOCATION_EXTRA, recipe.code);
  board.Do(me, [&](const Call&) { Duel::SendtoGrave(copy, REASON_EFFECT); }).Resolve();
  board.SummonByEffect(copy).Resolve();
  EXPECT_TRUE(copy.IsLocation(LOCATION_GRAVE));
}

// Whether an effect of that player, of a card of that type, could target the card.
inline bool CanBeTargeted(Board& board, Card card, Player by, CardType type = TYPE_SPELL) {
  bool can = false;
  board
      .Do(
          by, [&](const Call& call) { can = card.IsCanBeEffectTarget(call.e); }, type)
      .Resolve();
  return can;
}
