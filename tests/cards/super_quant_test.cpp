#include "board.h"

namespace {

constexpr Passcode kGuard = 1825445, kField = 10424147, kBeast = 11646785, kSearcher = 12369277,
                   kAnswer = 15721392, kSummit = 84025439, kPartner = 85374678;

const Plain kQuantum = {.setcodes = {SET_SUPER_QUANTUM}, .attribute = ATTRIBUTE_FIRE};

Plain MechBeast(Passcode code, Attribute attribute = ATTRIBUTE_FIRE) {
  return {.code = code,
          .type = TYPE_XYZ | TYPE_EFFECT,
          .setcodes = {SET_SUPER_QUANTAL_MECH_BEAST},
          .attribute = attribute};
}

// ---- The Field Spell

// On one face-up Super Quantum monster, a Mech Beast that shares its Attribute is Xyz Summoned.
TEST(SuperQuant, TheFieldXyzSummonsAMechBeastOnOneSuperQuantumMonster) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card material = board.Place(me, LOCATION_MZONE, kQuantum);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_FIRE});
  Card wanted = board.Place(me, LOCATION_EXTRA, kBeast);
  board.Place(me, LOCATION_EXTRA, MechBeast(900600, ATTRIBUTE_WATER));
  board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ | TYPE_EFFECT, .attribute = ATTRIBUTE_FIRE});
  Card discarded = board.Place(me, LOCATION_HAND, {});
  board.Activate(field, 0)
      .Choose({discarded})
      .Offering({material})
      .Choose({material})
      .Offering({wanted})
      .Choose({wanted})
      .Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE) && discarded.IsReason(REASON_DISCARD));
  EXPECT_TRUE(wanted.IsLocation(LOCATION_MZONE) && wanted.IsSummonType(SUMMON_TYPE_XYZ));
  EXPECT_TRUE(wanted.GetOverlayGroup().IsContains(material));

  // Gone before its effect resolves, the Field Spell summons nothing.
  Board gone;
  Card second = gone.Place(me, LOCATION_FZONE, kField);
  Card kept = gone.Place(me, LOCATION_MZONE, kQuantum);
  gone.Place(me, LOCATION_EXTRA, kBeast);
  gone.Place(me, LOCATION_HAND, {});
  gone.Activate(second, 0)
      .Choose({kept})
      .Meanwhile([second] { Duel::Destroy(second, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

// A monster that must be used as Xyz Material, other than the chosen one, blocks the summon; so
// does a material of no Super Quantum, and one with no Mech Beast of its Attribute.
TEST(SuperQuant, TheFieldsXyzSummonNeedsTheMaterialAlone) {
  struct Case {
    Plain material;
    bool forced_other;
    bool offered;
  };
  for (auto [material, forced_other, offered] :
       {Case{kQuantum, false, true},
        {kQuantum, true, false},
        {{.setcodes = {SET_SUPER_QUANT}, .attribute = ATTRIBUTE_FIRE}, false, false},
        {{.setcodes = {SET_SUPER_QUANTUM}, .attribute = ATTRIBUTE_DARK}, false, false}}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_MZONE, material);
    if (forced_other) {
      PlayerEffect(board.Place(me, LOCATION_MZONE, {}), LOCATION_MZONE, EFFECT_MUST_BE_MATERIAL,
                   Side::You)
          .SetValue(REASON_XYZ)
          .Register();
    }
    board.Place(me, LOCATION_EXTRA, kBeast);
    board.Place(me, LOCATION_HAND, {});
    EXPECT_EQ(board.CanActivate(field, 0), offered) << forced_other << material.attribute;
  }
}

// Three Mech Beasts of different names, on the field or in the Graveyard, go under card 84025439;
// one that has left meanwhile stays out.
TEST(SuperQuant, TheFieldSummonsTheSummitOnThreeMechBeasts) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Card first = board.Place(me, LOCATION_MZONE, kBeast);
  Card second = board.Place(me, LOCATION_GRAVE, MechBeast(900601));
  Card third = board.Place(me, LOCATION_GRAVE, MechBeast(900602));
  Card summit = board.Place(me, LOCATION_EXTRA, kSummit);
  board.Place(me, LOCATION_EXTRA, kSummit);
  board.Activate(field, 1)
      .Choose({first, second, third})
      .Meanwhile([third] { Duel::Remove(third, POS_FACEUP, REASON_EFFECT); })
      .Choose({summit})
      .Resolve();
  EXPECT_TRUE(field.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(summit.IsLocation(LOCATION_MZONE));
  EXPECT_EQ(summit.GetOverlayCount(), 2);
  EXPECT_TRUE(third.IsLocation(LOCATION_REMOVED));
}

// The large pool: forty-five Mech Beasts, five on the field and forty in the Graveyard, of two
// names but for one; only a trio with that one has three names.
TEST(SuperQuant, TheSummitTakesThreeNamesAmongFortyFiveMechBeasts) {
  Board board;
  Card field = board.Place(me, LOCATION_FZONE, kField);
  Group beasts = board.Fill(me, LOCATION_MZONE, 3, MechBeast(900611)) +
                 board.Fill(me, LOCATION_MZONE, 2, MechBeast(900612));
  for (int i = 0; i < 39; ++i) board.Place(me, LOCATION_GRAVE, MechBeast(900611 + i % 2));
  Card third = board.Place(me, LOCATION_GRAVE, MechBeast(900613));
  Card summit = board.Place(me, LOCATION_EXTRA, kSummit);
  Card first = beasts[1], second = beasts[4];
  board.Activate(field, 1).Choose({first, second, third}).Resolve();
  EXPECT_TRUE(summit.IsLocation(LOCATION_MZONE));
  Group under = summit.GetOverlayGroup();
  EXPECT_EQ(under.size(), 3);
  for (Card beast : {first, second, third}) EXPECT_TRUE(under.IsContains(beast));
}

TEST(SuperQuant, TheSummitNeedsThreeNames) {
  for (bool three : {true, false}) {
    Board board;
    Card field = board.Place(me, LOCATION_FZONE, kField);
    board.Place(me, LOCATION_MZONE, kBeast);
    board.Place(me, LOCATION_GRAVE, kBeast);
    board.Place(me, LOCATION_GRAVE, MechBeast(900603));
    board.Place(me, LOCATION_GRAVE, three ? MechBeast(900604) : kQuantum);
    board.Place(me, LOCATION_EXTRA, kSummit);
    EXPECT_EQ(board.CanActivate(field, 1), three);
  }
}

// ---- The Mech Beast

TEST(SuperQuant, TheMechBeastCannotAttackWithoutMaterial) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  EXPECT_FALSE(board.CanAttack(beast));
  Board other;
  Card armed = other.Place(me, LOCATION_MZONE, kBeast);
  other.Attach(armed);
  EXPECT_TRUE(other.CanAttack(armed));
}

// It turns another monster face-down as an ignition effect, or as a quick effect while card
// 85374678 is its material; both forms share one use a turn.
TEST(SuperQuant, TheMechBeastTurnsAMonsterFacedown) {
  {
    Board board;
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    board.Attach(beast);
    board.Attach(beast);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    board.Activate(beast, 0).ChooseAny().Choose({theirs}).Resolve();
    EXPECT_TRUE(theirs.IsFacedown());
    EXPECT_EQ(beast.GetOverlayCount(), 1);
    board.Place(opponent, LOCATION_MZONE);
    EXPECT_FALSE(board.CanActivate(beast, 0));
  }
  for (bool partner : {true, false}) {
    Board board({.turn_player = opponent});
    Card beast = board.Place(me, LOCATION_MZONE, kBeast);
    board.Attach(beast, partner ? kPartner : kSearcher);
    board.Attach(beast);
    Card theirs = board.Place(opponent, LOCATION_MZONE);
    EXPECT_EQ(board.CanActivate(beast, 0), partner);
    if (!partner) continue;
    board.Do(opponent, [](const Call&) {})
        .By(me)
        .Respond(beast, 0)
        .ChooseAny()
        .Choose({theirs})
        .Resolve();
    EXPECT_TRUE(theirs.IsFacedown());
  }
}

// A Super Quantum monster from the hand or the face-up field, not a Token, becomes its material.
TEST(SuperQuant, TheMechBeastTakesASuperQuantumMonsterAsMaterial) {
  Board board;
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card in_hand = board.Place(me, LOCATION_HAND, kQuantum);
  Card on_field = board.Place(me, LOCATION_MZONE, kQuantum);
  board.Place(me, LOCATION_MZONE, kQuantum, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(me, LOCATION_HAND, {.setcodes = {SET_SUPER_QUANT}});
  board.Activate(beast, 1).Offering({in_hand, on_field}).Choose({on_field}).Resolve();
  EXPECT_TRUE(beast.GetOverlayGroup().IsContains(on_field));
  EXPECT_FALSE(board.CanActivate(beast, 1));
}

// ---- The searcher

TEST(SuperQuant, TheSearcherSearchesOnEitherSummonOncePerTurn) {
  Board board;
  Card searcher = board.Place(me, LOCATION_HAND, kSearcher);
  Card wanted = board.Place(me, LOCATION_DECK, {.type = TYPE_TRAP, .setcodes = {SET_SUPER_QUANT}});
  board.Place(me, LOCATION_DECK, kSearcher);
  board.Place(me, LOCATION_DECK, {});
  board.Summon(searcher).Trigger(searcher).Offering({wanted}).Choose({wanted}).Resolve();
  EXPECT_TRUE(wanted.IsLocation(LOCATION_HAND));
  board.Place(me, LOCATION_DECK, kQuantum);
  Card second = board.Place(me, LOCATION_HAND, kSearcher);
  board.SummonByEffect(second).NeverOffering(second).Resolve();
}

// Sent to the Graveyard, it shuffles up to 3 Super Quant cards from there, itself among them.
TEST(SuperQuant, TheSearcherReturnsUpToThreeSuperQuantCards) {
  Board board;
  Card searcher = board.Place(me, LOCATION_MZONE, kSearcher);
  Card spell = board.Place(me, LOCATION_GRAVE, {.type = TYPE_SPELL, .setcodes = {SET_SUPER_QUANT}});
  Card monster = board.Place(me, LOCATION_GRAVE, kQuantum);
  Card kept = board.Place(me, LOCATION_GRAVE, kQuantum);
  board.Place(me, LOCATION_GRAVE, {});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Destroy(opponent, searcher)
      .By(me)
      .Trigger(searcher)
      .Choose({searcher, spell, monster})
      .Respond(watcher)
      .Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100);
  EXPECT_TRUE(searcher.IsLocation(LOCATION_DECK) && spell.IsLocation(LOCATION_DECK) &&
              monster.IsLocation(LOCATION_DECK));
  EXPECT_TRUE(kept.IsLocation(LOCATION_GRAVE));

  // Once per turn by name.
  Card second = board.Place(me, LOCATION_MZONE, kSearcher);
  board.Destroy(opponent, second).NeverOffering(second).Resolve();
}

// ---- The Trap

// A Super Quant monster of mine destroyed by battle calls a Mech Beast from the Extra Deck, then
// the partner that its module names, with its effects negated.
TEST(SuperQuant, TheAnswerCallsAMechBeastAndItsPartner) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  Card fallen = board.Place(me, LOCATION_MZONE, kQuantum);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card beast = board.Place(me, LOCATION_EXTRA, kBeast);
  Card partner = board.Place(me, LOCATION_HAND, kPartner);
  Card buried = board.Place(me, LOCATION_GRAVE, kPartner);
  Card decked = board.Place(me, LOCATION_DECK, kPartner);
  board.Place(me, LOCATION_GRAVE, {.code = 900605, .setcodes = {SET_SUPER_QUANTUM}});
  board.Attack(attacker, fallen)
      .By(me)
      .Respond(answer)
      .Inspect([] {
        ExpectDeclaredFrom(1, CATEGORY_SPECIAL_SUMMON, 1, me, LOCATION_EXTRA);
        std::optional<OperationInfo> info =
            Duel::GetPossibleOperationInfo(1, CATEGORY_SPECIAL_SUMMON);
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(std::tuple(info->player, info->places()),
                  std::tuple(me, LOCATION_HAND | LOCATION_DECK | LOCATION_GRAVE));
      })
      .Choose({beast})
      .Yes()
      .Offering({partner, buried, decked})
      .Choose({partner})
      .Resolve();
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE) && !beast.IsSummonType(SUMMON_TYPE_XYZ));
  EXPECT_EQ(beast.GetOverlayCount(), 0);
  EXPECT_TRUE(partner.IsLocation(LOCATION_MZONE) && partner.IsDisabled());

  // One activation of the name a turn.
  Card second = board.Place(me, LOCATION_SZONE, kAnswer);
  Card again = board.Place(me, LOCATION_MZONE, kQuantum);
  board.Place(me, LOCATION_EXTRA, MechBeast(900607));
  Card next = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(next, again).NeverOffering(second).Resolve();
}

// My Super Quant monster that the battle destroyed is banished from the Graveyard by its own
// trigger's cost before the answer could be activated: it still fell in battle as mine, and the
// answer still calls a Mech Beast.
TEST(SuperQuant, TheAnswerCallsAMechBeastForAFallenMonsterThatMovedOnFirst) {
  Board board({.turn_player = opponent});
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  Card fallen = board.Place(me, LOCATION_MZONE, kQuantum);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  Card beast = board.Place(me, LOCATION_EXTRA, MechBeast(900606));
  board.BanishesItselfOn(fallen, EVENT_BATTLE_DESTROYED);
  board.Attack(attacker, fallen).By(me).Trigger(fallen).Respond(answer).Choose({beast}).Resolve();
  ASSERT_TRUE(fallen.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
}

// A Mech Beast whose module names nobody ends the effect; a monster of the opponent's, or one
// destroyed otherwise, does not open it.
TEST(SuperQuant, TheAnswerStopsAtAMechBeastThatNamesNobody) {
  {
    Board board({.turn_player = opponent});
    Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
    Card fallen = board.Place(me, LOCATION_MZONE, kQuantum);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Card beast = board.Place(me, LOCATION_EXTRA, MechBeast(900606));
    board.Place(me, LOCATION_DECK, kPartner);
    board.Attack(attacker, fallen).By(me).Respond(answer).Resolve();
    EXPECT_TRUE(beast.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(Duel::GetMatchingGroupCount(Own(me, LOCATION_MZONE)), 1);
  }
  Board board;
  Card answer = board.Place(me, LOCATION_SZONE, kAnswer);
  Card mine = board.Place(me, LOCATION_MZONE, {.attack = 3000});
  Card theirs = board.Place(opponent, LOCATION_MZONE, kQuantum);
  board.Place(me, LOCATION_EXTRA, kBeast);
  board.Attack(mine, theirs).NeverOffering(answer).Resolve();
}

// ---- The Continuous Spell

// During its controller's Main Phase 1 only, the opponent cannot target Super Quant cards on
// either field.
TEST(SuperQuant, TheGuardKeepsTheOpponentsTargetingOffInMainPhaseOne) {
  struct Case {
    bool my_turn;
    bool main2;
    Player side;
    Plain monster;
    bool guarded;
  };
  for (auto [my_turn, main2, side, monster, guarded] : {Case{true, false, me, kQuantum, true},
                                                        {true, false, opponent, kQuantum, true},
                                                        {true, false, me, {}, false},
                                                        {true, true, me, kQuantum, false},
                                                        {false, false, me, kQuantum, false}}) {
    Board board({.turn_player = my_turn ? me : opponent});
    board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
    board.Place(side, LOCATION_MZONE, monster);
    if (main2) board.ToMainPhase2().Resolve();
    Card targeting =
        board.PlaceQuick(opponent, TYPE_TRAP, action::DestroyTarget(Anyones(LOCATION_MZONE)));
    EXPECT_EQ(board.CanActivate(targeting), !guarded) << my_turn << main2 << (side == me);
  }
}

TEST(SuperQuant, TheGuardAttachesAnotherFaceupMonster) {
  Board board;
  Card guard = board.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card beast = board.Place(me, LOCATION_MZONE, kBeast);
  Card other = board.Place(me, LOCATION_MZONE, {});
  board.Place(me, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Activate(guard).Choose({beast}).Choose({other}).Resolve();
  board.Place(me, LOCATION_MZONE, {});
  EXPECT_TRUE(beast.GetOverlayGroup().IsContains(other));
  EXPECT_FALSE(board.CanActivate(guard));

  // Gone before its effect resolves, it attaches nothing.
  Board gone;
  Card second = gone.Place(me, LOCATION_SZONE, kGuard, {.position = POS_FACEUP});
  Card host = gone.Place(me, LOCATION_MZONE, kBeast);
  Card kept = gone.Place(me, LOCATION_MZONE, {});
  gone.Activate(second)
      .Choose({host})
      .Meanwhile([second] { Duel::Destroy(second, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(kept.IsLocation(LOCATION_MZONE));
}

}  // namespace
