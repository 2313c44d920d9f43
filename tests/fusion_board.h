// What the tests of Fusion Monsters share: a Spell that summons them, and tables of materials.
#pragma once

#include "board.h"

// Its materials come from my hand and field and from both Graveyards, and are all banished.
inline Card PlaceWideFusionSpell(Board& board, Passcode name = 0) {
  Card spell = board.Place(me, LOCATION_HAND, {.code = name, .type = TYPE_SPELL});
  auto graveyards = [](const Call&) { return Duel::GetMatchingGroup(Both(LOCATION_GRAVE)); };
  Fusion::RegisterSummonEff(spell, {.extrafil = graveyards, .extraop = Fusion::BanishMaterial});
  return spell;
}

// Its materials come from my hand and field and go to the Graveyard; after the summon it goes on,
// at a new moment, to draw me a card: the play for a trigger that waits for the effect to end.
inline Card PlaceFusionSpellThatDrawsAfter(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell, {.at_end = [](const Call& call) {
                              Duel::BreakEffect();
                              Duel::Draw(call.tp, 1, REASON_EFFECT);
                            }});
  return spell;
}

struct LaidMaterial {
  Plain card = {};
  Location place = LOCATION_HAND;
  Player player = me;
  Position position = POS_NONE;
};

struct MaterialCase {
  Passcode fusion;
  std::vector<LaidMaterial> materials;
  bool accepted;
};

// Summons each monster with all of its materials, or finds that they cannot summon it.
inline void ExpectMaterials(const std::vector<MaterialCase>& cases, Passcode spell_name = 0) {
  for (const MaterialCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fusion << ", case " << &c - cases.data());
    Board board;
    Card fusion = board.Place(me, LOCATION_EXTRA, c.fusion);
    Group materials;
    for (const LaidMaterial& m : c.materials) {
      materials.AddCard(board.Place(m.player, m.place, m.card, {.position = m.position}));
    }
    Card spell = PlaceWideFusionSpell(board, spell_name);
    EXPECT_EQ(board.CanActivate(spell), c.accepted);
    if (!c.accepted) continue;
    board.Activate(spell).Choose(materials).Resolve();
    EXPECT_TRUE(fusion.IsLocation(LOCATION_MZONE) && fusion.IsFusionSummoned());
    EXPECT_TRUE(fusion.GetMaterial().Equal(materials));
  }
}

// The start of a Fusion Summon of my only Extra Deck monster, with new materials from the hand.
inline Play FuseFromHand(Board& board, std::initializer_list<Plain> materials) {
  Group cards;
  for (const Plain& material : materials) cards.AddCard(board.Place(me, LOCATION_HAND, material));
  Play play = board.Activate(PlaceWideFusionSpell(board));
  return play.Choose(cards);
}
