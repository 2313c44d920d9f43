/*
 * Tests a Ritual Spell and an envoy monster that serve the Black Luster Soldier family: when they
 * can be used, what they cost and what they bring out. The tests place cards straight into the
 * zones they need, ask the Board what is possible, then script a play and read where the cards
 * went. For the limits on use, the other costs are left payable, so that a refusal points to the
 * limit itself.
 */
#include "board.h"

namespace {

constexpr Passcode kRitualSpell = 14094090;
constexpr Passcode kEnvoy = 29904964;

// A Ritual Monster of the family. The level can be changed to show that the spell's demand for
// tributes does not follow it.
Plain Soldier(int level = 8) {
  return {
      .type = TYPE_RITUAL | TYPE_EFFECT, .setcodes = {SET_BLACK_LUSTER_SOLDIER}, .level = level};
}

// The total must be exactly 8 whatever the level of the monster summoned, which is 4 here. A
// single 4 would match that monster but is refused; 4 + 4 = 8 is accepted, and 6 + 4 = 10 is too
// much.
TEST(BlackLusterSoldier, TheRitualSpellTakesTributesOfExactlyLevelEight) {
  struct Case {
    std::vector<int> tributes;
    bool offered;
  };
  for (const auto& [tributes, offered] :
       {Case{{4}, false}, {{8}, true}, {{4, 4}, true}, {{6, 4}, false}}) {
    Board board;
    board.Place(me, LOCATION_HAND, Soldier(4));
    for (int level : tributes) board.Place(me, LOCATION_MZONE, {.level = level});
    EXPECT_EQ(board.CanActivate(board.Place(me, LOCATION_HAND, kRitualSpell)), offered);
  }
  Board board;
  // Level 8 with a Level 8 tribute at hand, so only the absent set code can cause the refusal.
  board.Place(me, LOCATION_HAND, {.type = TYPE_RITUAL | TYPE_EFFECT, .level = 8});
  board.Place(me, LOCATION_MZONE, {.level = 8});
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kRitualSpell)))
      << "no Black Luster Soldier";
}

TEST(BlackLusterSoldier, TheRitualSpellInTheGraveyardBanishesALightAndADarkMonster) {
  Board board;
  // Placed directly in the Graveyard, so the spell can be used at once; the wait after being sent
  // there is tested separately.
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  Card copy = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  Card soldier = board.Place(me, LOCATION_HAND, Soldier());
  Card light = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  EXPECT_FALSE(board.CanActivate(spell)) << "no DARK monster";
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK});  // not in the Graveyard
  EXPECT_FALSE(board.CanActivate(spell));
  Card dark = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  // A second DARK and a second LIGHT monster, left over once the first pair is banished. With
  // another Soldier added to the hand later, the copy lacks nothing but the use already spent this
  // turn.
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Activate(spell).Choose({light}).Choose({dark}).Resolve();
  EXPECT_TRUE(spell.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(light.IsLocation(LOCATION_REMOVED) && dark.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(soldier.IsLocation(LOCATION_MZONE));
  EXPECT_FALSE(soldier.IsRitualSummoned());
  board.Place(me, LOCATION_HAND, Soldier());
  EXPECT_FALSE(board.CanActivate(copy)) << "once per turn";
}

TEST(BlackLusterSoldier, TheRitualSpellWaitsATurnInTheGraveyard) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kRitualSpell);
  Card soldier = board.Place(me, LOCATION_HAND, Soldier());
  Card tribute = board.Place(me, LOCATION_MZONE, {.level = 8});
  // The second Soldier and the two monsters below are for the Graveyard effect. They are there
  // from the start, so the refusal right after the Ritual Summon is due to the wait alone.
  board.Place(me, LOCATION_HAND, Soldier());
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT});
  board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_DARK});
  board.Activate(spell).Choose({soldier}).Choose({tribute}).Resolve();
  EXPECT_TRUE(soldier.IsRitualSummoned());
  EXPECT_FALSE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanActivate(spell));
}

// The LIGHT cost and the DARK cost may be met by the same card, so one monster in the Graveyard is
// enough.
TEST(BlackLusterSoldier, OneMonsterBothLightAndDarkPaysTwice) {
  Board board;
  Card spell = board.Place(me, LOCATION_GRAVE, kRitualSpell);
  board.Place(me, LOCATION_HAND, Soldier());
  Card both = board.Place(me, LOCATION_GRAVE, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK});
  board.Activate(spell).Resolve();
  EXPECT_TRUE(both.IsLocation(LOCATION_REMOVED));
}

TEST(BlackLusterSoldier, TheEnvoyEntersWithoutTributeOnlyWhenOutnumbered) {
  for (int theirs : {1, 2}) {
    Board board;
    Card envoy = board.Place(me, LOCATION_HAND, kEnvoy);
    board.Place(me, LOCATION_MZONE);  // one Tribute is too few for a Level 8 monster
    board.Fill(opponent, LOCATION_MZONE, theirs);
    EXPECT_EQ(board.CanSummon(envoy), theirs == 2);
  }
}

TEST(BlackLusterSoldier, TheEnvoyTributedCallsAMember) {
  Board board;
  Card envoy = board.Place(me, LOCATION_MZONE, kEnvoy);
  Card soldier = board.Place(me, LOCATION_GRAVE, {.setcodes = {SET_BLACK_LUSTER_SOLDIER}});
  board.Place(me, LOCATION_GRAVE, {});
  // Level 6 takes one Tribute, and the envoy is my only monster on the field, so it has to be the
  // one Tributed.
  Card big = board.Place(me, LOCATION_HAND, {.level = 6});
  board.Summon(big).Trigger(envoy).Resolve();
  EXPECT_TRUE(soldier.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(big.IsLocation(LOCATION_MZONE));

  Board other;
  Card declined = other.Place(me, LOCATION_MZONE, kEnvoy);
  other.Place(me, LOCATION_HAND, {.setcodes = {SET_BLACK_LUSTER_SOLDIER}});
  other.Summon(other.Place(me, LOCATION_HAND, {.level = 6})).Decline(declined).Resolve();
  // Only the Level 6 monster is left: the envoy was Tributed and the member in the hand was not
  // called.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(BlackLusterSoldier, TheEnvoysCallIsOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_MZONE, kEnvoy);
  Card second = board.Place(me, LOCATION_MZONE, kEnvoy);
  board.Fill(me, LOCATION_GRAVE, 2, {.setcodes = {SET_BLACK_LUSTER_SOLDIER}});
  board.Tribute(me, first).Trigger(first).ChooseAny().Resolve();
  board.Tribute(me, second).NeverOffering(second).Resolve();
  // Two envoys, less the first, plus the monster it called, less the second, leaves 1; a second
  // call would have made it 2.
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_MZONE), 1);
}

TEST(BlackLusterSoldier, TheEnvoyInTheGraveyardIsATributeOnlyForTheFamilysRituals) {
  struct Case {
    bool member;
    bool spirit_elimination;
    bool offered;
  };
  for (auto [member, spirit_elimination, offered] :
       {Case{true, false, true}, {false, false, false}, {true, true, false}}) {
    Board board;
    Card envoy = board.Place(me, LOCATION_GRAVE, kEnvoy);
    Card ritual = board.Place(me, LOCATION_HAND,
                              member ? Soldier() : Plain{.type = TYPE_RITUAL | TYPE_EFFECT});
    // The only difference from the first case. Under this effect the envoy in the Graveyard can no
    // longer serve as the Tribute.
    if (spirit_elimination) board.Affect(me, CARD_SPIRIT_ELIMINATION);
    Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL | TYPE_RITUAL});
    // An ordinary Ritual Spell with the equal-level procedure, so the envoy's help is not tied to
    // the family's own spell.
    Ritual::AddProcEqual(spell);
    EXPECT_EQ(board.CanActivate(spell), offered);
    if (!offered) continue;
    board.Activate(spell).Resolve();
    EXPECT_TRUE(ritual.IsRitualSummoned());
    EXPECT_FALSE(envoy.IsLocation(LOCATION_GRAVE));
  }
}

}  // namespace

// The member the Tributed envoy calls is declared for no player, whoever uses it: here its user is
// the opponent.
TEST(BlackLusterSoldier, TheEnvoysCallIsDeclaredForNoPlayer) {
  Board board({.turn_player = opponent});
  Card envoy = board.Place(opponent, LOCATION_MZONE, kEnvoy);
  board.Place(opponent, LOCATION_GRAVE, {.setcodes = {SET_BLACK_LUSTER_SOLDIER}});
  Card big = board.Place(opponent, LOCATION_HAND, {.level = 6});
  board.Summon(big)
      .Trigger(envoy)
      .Inspect([] {
        // Hand and Graveyard are declared together as one mask, although only the Graveyard holds
        // a member here.
        ExpectDeclaredFrom(0, CATEGORY_SPECIAL_SUMMON, 1, PLAYER_0, LOCATION_HAND | LOCATION_GRAVE);
      })
      .Resolve();
}
