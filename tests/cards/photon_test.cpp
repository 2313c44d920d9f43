#include "board.h"
#include "while_it_waits.h"

namespace {

constexpr Passcode kRecoiler = 1362589, kRankNine = 2530830, kDoubler = 2618045, kCopier = 13492423,
                   kTaker = 15520842, kGuardian = 16643334, kTokens = 17418744, kToken = 17418745,
                   kLeveller = 19316241, kDrawer = 20349913, kDefender = 24658418,
                   kRaiser = 28150174, kRankEight = 28331069, kAttacher = 28770951,
                   kTrapLock = 28990150, kFusion = 29455728, kRevived = 18963306,
                   kPolymerization = 24094653;

const Plain kPhoton = {.setcodes = {SET_PHOTON}, .attribute = ATTRIBUTE_LIGHT};
const Plain kGalaxy = {.setcodes = {SET_GALAXY}, .attribute = ATTRIBUTE_LIGHT};
const Plain kLightFour = {.attribute = ATTRIBUTE_LIGHT};

// A Galaxy Xyz Monster in the Extra Deck that takes 2 Level 4 monsters.
Card PlaceGalaxyXyz(Board& board, Archetype archetype = SET_GALAXY) {
  Card xyz = board.Place(me, LOCATION_EXTRA, {.type = TYPE_XYZ, .setcodes = {archetype}});
  xyz.EnableReviveLimit();
  Xyz::AddProcedure(xyz, {.level = 4, .count = 2});
  return xyz;
}

// A plain Spell that Fusion Summons from the hand and field.
Card PlaceFusionSpell(Board& board) {
  Card spell = board.Place(me, LOCATION_HAND, {.type = TYPE_SPELL});
  Fusion::RegisterSummonEff(spell);
  return spell;
}

Card PlaceXyz(Board& board, Player player, Passcode code, int materials) {
  Card xyz = board.Place(player, LOCATION_MZONE, code);
  for (int i = 0; i < materials; ++i) board.Attach(xyz);
  return xyz;
}

bool CanTarget(Board& board, Player player, Card card) {
  bool can = false;
  board.Do(player, [&](const Call& call) { can = card.IsCanBeEffectTarget(call.e); }).Resolve();
  return can;
}

// Normal or Flip Summoned, it calls a copy of itself from the hand or Deck, and nothing else.
TEST(Photon, TheCopierCallsACopyOnANormalOrFlipSummon) {
  for (Location place : {LOCATION_DECK, LOCATION_HAND}) {
    Board board;
    Card copier = board.Place(me, LOCATION_HAND, kCopier);
    Card copy = board.Place(me, place, kCopier);
    board.Place(me, LOCATION_DECK, kPhoton);
    board.Summon(copier).Trigger(copier).Offering({copy}).Choose({copy}).Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE) && copy.IsFaceup());
  }
  {
    Board board;
    Card copier = board.Place(me, LOCATION_MZONE, kCopier, {.position = POS_FACEDOWN_DEFENSE});
    Card copy = board.Place(me, LOCATION_DECK, kCopier);
    board.Reposition(copier).Trigger(copier).Resolve();
    EXPECT_TRUE(copy.IsLocation(LOCATION_MZONE));
  }
  Board board;
  Card copier = board.Place(me, LOCATION_HAND, kCopier);
  board.Place(me, LOCATION_DECK, kCopier);
  board.SummonByEffect(copier).NeverOffering(copier).Resolve();
  Card other = board.Place(me, LOCATION_HAND, kCopier);
  board.Place(me, LOCATION_DECK, kPhoton);
  Card plain = board.Place(me, LOCATION_HAND, kCopier);
  board.Summon(other).Decline(other).Resolve();
  EXPECT_TRUE(plain.IsLocation(LOCATION_HAND));
}

TEST(Photon, TheRecoilerTurnsToDefenseOnlyAfterItAttacked) {
  Board board;
  Card recoiler = board.Place(me, LOCATION_MZONE, kRecoiler);
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 3000},
                         {.position = POS_FACEUP_DEFENSE});
  board.Attack(recoiler, foe).Resolve();
  EXPECT_TRUE(recoiler.IsPosition(POS_FACEUP_DEFENSE));

  Board attacked({.turn_player = opponent});
  Card defender = attacked.Place(me, LOCATION_MZONE, kRecoiler);
  Card attacker = attacked.Place(opponent, LOCATION_MZONE, {.attack = 500});
  attacked.Attack(attacker, defender).Resolve();
  EXPECT_TRUE(defender.IsPosition(POS_FACEUP_ATTACK));
}

// Banished and returned before damage calculation, it is a new card out of the battle, and stays
// in Attack Position.
TEST(Photon, TheRecoilerThatLeftTheBattleKeepsItsPosition) {
  Board board;
  Card recoiler = board.Place(me, LOCATION_MZONE, kRecoiler);
  Card holder = board.Place(opponent, LOCATION_MZONE, {.attack = 0, .defense = 0},
                            {.position = POS_FACEUP_DEFENSE});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.attack = 500, .defense = 3000},
                         {.position = POS_FACEUP_DEFENSE});
  BanishesAndReturnsBeforeDamageCalculation(holder, recoiler);
  board.Attack(recoiler, foe).By(opponent).Respond(holder).Resolve();
  EXPECT_TRUE(recoiler.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(recoiler.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(Duel::GetLP(me), 8000);
}

// Twice the original ATK, whatever it gained; it then cannot attack, and after an attack the effect
// is not offered. The ATK lasts until the second Standby Phase to come.
TEST(Photon, TheDoublerDoublesItsOriginalAttackUntilTheSecondStandbyPhase) {
  Board board;
  Card doubler = board.Place(me, LOCATION_MZONE, kDoubler);
  board
      .Do(me,
          [&](const Call& call) { step::Give(call.Handler(), doubler, EFFECT_UPDATE_ATTACK, 700); })
      .Resolve();
  board.Activate(doubler).Resolve();
  EXPECT_EQ(doubler.GetAttack(), 2000);
  EXPECT_FALSE(board.CanActivate(doubler)) << "once per turn";
  EXPECT_FALSE(board.CanAttack(doubler));
  board.EndTurn().Resolve();
  EXPECT_EQ(doubler.GetAttack(), 2000);
  board.EndTurn().Resolve();
  EXPECT_EQ(doubler.GetAttack(), 1700);

  Board hidden;
  Card flipped = hidden.Place(me, LOCATION_MZONE, kDoubler);
  hidden.Activate(flipped)
      .Meanwhile([&] { Duel::ChangePosition(flipped, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  hidden.ChangePosition(me, flipped, POS_FACEUP_ATTACK).Resolve();
  EXPECT_EQ(flipped.GetAttack(), 1000);

  Board attacked;
  Card other = attacked.Place(me, LOCATION_MZONE, kDoubler);
  attacked.Attack(other).Resolve();
  attacked.ToMainPhase2().Resolve();
  EXPECT_FALSE(attacked.CanActivate(other));
}

TEST(Photon, TheTrapLockStartsOnlyOnANormalSummon) {
  Board board;
  Card locker = board.Place(me, LOCATION_HAND, kTrapLock);
  Card theirs = board.PlaceQuick(opponent);
  Card mine = board.PlaceQuick(me);
  board.Summon(locker).NeverOffering(theirs).Resolve();
  EXPECT_FALSE(board.CanActivate(mine));
  board.Destroy(opponent, locker).Resolve();
  EXPECT_TRUE(board.CanActivate(mine));

  Board special;
  Card summoned = special.Place(me, LOCATION_HAND, kTrapLock);
  Card trap = special.PlaceQuick(me);
  special.SummonByEffect(summoned).Resolve();
  EXPECT_TRUE(special.CanActivate(trap));
}

// Only the activation of Trap Cards is locked, and only in the turn of the Normal Summon.
TEST(Photon, TheTrapLockSparesSpellsAndEndsWithTheTurn) {
  Board board;
  Card locker = board.Place(me, LOCATION_HAND, kTrapLock);
  Card trap = board.PlaceQuick(me);
  Card spell = board.PlaceQuick(me, TYPE_SPELL);
  board.Summon(locker).Resolve();
  EXPECT_FALSE(board.CanActivate(trap));
  EXPECT_TRUE(board.CanActivate(spell));
  board.EndTurn().Resolve();
  EXPECT_TRUE(locker.IsOnField());
  EXPECT_TRUE(board.CanActivate(trap));
}

TEST(Photon, TheRaiserTurnsADefenderToAttackAndTakes600) {
  Board board;
  Card raiser = PlaceXyz(board, me, kRaiser, 1);
  Card foe = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
  board.Place(opponent, LOCATION_MZONE, {});
  board.Activate(raiser).Choose({foe}).Resolve();
  EXPECT_TRUE(foe.IsPosition(POS_FACEUP_ATTACK));
  EXPECT_EQ(foe.GetAttack(), 400);
  EXPECT_EQ(raiser.GetOverlayCount(), 0);
  board.Attach(raiser);
  board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  EXPECT_FALSE(board.CanActivate(raiser)) << "once per turn";

  Board moved;
  Card other = PlaceXyz(moved, me, kRaiser, 1);
  Card target = moved.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEUP_DEFENSE});
  moved.Activate(other)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEUP_ATTACK); })
      .Resolve();
  EXPECT_EQ(target.GetAttack(), 1000);
}

// Xyz Summoned, it calls a Photon monster from the hand and shields the monsters of 2000 ATK or
// more, itself included, from the opponent's effects.
TEST(Photon, TheGuardianCallsAPhotonAndShieldsTheStrong) {
  Board board;
  Card guardian = board.Place(me, LOCATION_EXTRA, kGuardian);
  Group materials = board.Fill(me, LOCATION_MZONE, 2);
  Card photon = board.Place(me, LOCATION_HAND, {.setcodes = {SET_PHOTON}, .attack = 2000});
  board.Place(me, LOCATION_HAND, kLightFour);
  board.SpecialSummon(guardian).Choose(materials).Trigger(guardian).Offering({photon}).Resolve();
  EXPECT_TRUE(photon.IsLocation(LOCATION_MZONE));
  Card weak = board.Place(me, LOCATION_MZONE, {.attack = 1900});
  EXPECT_FALSE(CanTarget(board, opponent, guardian));
  EXPECT_FALSE(CanTarget(board, opponent, photon));
  EXPECT_TRUE(CanTarget(board, me, photon));
  EXPECT_TRUE(CanTarget(board, opponent, weak));
  board.Destroy(opponent, photon + weak).Resolve();
  EXPECT_TRUE(photon.IsLocation(LOCATION_MZONE));
  EXPECT_TRUE(weak.IsLocation(LOCATION_GRAVE));

  // Xyz Summoned in the middle of an effect that goes on, it still calls once that effect is done.
  Board middle;
  Card late = middle.Place(me, LOCATION_EXTRA, kGuardian);
  Card called = middle.Place(me, LOCATION_HAND, kPhoton);
  Card after = middle.Place(me, LOCATION_HAND);
  middle.SummonAmidEffect(late, after, {.type = SUMMON_TYPE_XYZ, .ignore_revive_limit = true})
      .Trigger(late)
      .Resolve();
  EXPECT_TRUE(called.IsLocation(LOCATION_MZONE));

  Board unsummoned;
  Card plain = unsummoned.Place(me, LOCATION_MZONE, kGuardian, {.summoned = SUMMON_TYPE_SPECIAL});
  EXPECT_TRUE(CanTarget(unsummoned, opponent, plain));
}

TEST(Photon, TheGuardianRevivesTheGalaxyEyesDragonInTheOpponentsTurn) {
  for (Location place : {LOCATION_GRAVE, LOCATION_REMOVED}) {
    Board board({.turn_player = opponent});
    Card guardian = PlaceXyz(board, me, kGuardian, 1);
    Card dragon = board.Place(me, place, CARD_GALAXYEYES_P_DRAGON);
    board.Place(me, place, kPhoton);
    board.Do(opponent, [](const Call&) {}).Respond(guardian).Choose({dragon}).Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    EXPECT_EQ(guardian.GetOverlayCount(), 0);
  }
  Board board;
  Card guardian = PlaceXyz(board, me, kGuardian, 1);
  board.Place(me, LOCATION_GRAVE, CARD_GALAXYEYES_P_DRAGON);
  EXPECT_FALSE(board.CanActivate(guardian));
}

// The other way is once per turn for the player, whichever copy uses it.
TEST(Photon, TheRankEightGoesOnARankEightXyzOncePerTurn) {
  Board board;
  Card first = board.Place(me, LOCATION_EXTRA, kRankEight);
  Card second = board.Place(me, LOCATION_EXTRA, kRankEight);
  Group bases = board.Fill(me, LOCATION_MZONE, 2, {.type = TYPE_XYZ, .level = 8});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .level = 7});
  board.SpecialSummon(first, 0).Choose(bases[0]).Resolve();
  EXPECT_EQ(bases[0].GetOverlayTarget(), first);
  EXPECT_FALSE(board.CanSpecialSummon(second, 0));
  board.EndTurn().Resolve();
  board.EndTurn().Resolve();
  EXPECT_TRUE(board.CanSpecialSummon(second, 0));
}

// The Photon monster taken from the Deck is summoned in Defense Position or attached.
TEST(Photon, TheRankEightTakesAPhotonFromTheDeck) {
  for (int option : {0, 1}) {
    Board board;
    Card xyz = board.Place(me, LOCATION_EXTRA, kRankEight);
    Group materials = board.Fill(me, LOCATION_MZONE, 3, {.level = 8});
    Card photon = board.Place(me, LOCATION_DECK, kPhoton);
    board.Place(me, LOCATION_DECK, kLightFour);
    board.SpecialSummon(xyz, Which::kStandard)
        .Choose(materials)
        .Trigger(xyz)
        .Offering({photon})
        .Choose({photon})
        .Option(option)
        .Resolve();
    if (option == 0) {
      EXPECT_TRUE(photon.IsPosition(POS_FACEUP_DEFENSE));
    } else {
      EXPECT_EQ(photon.GetOverlayTarget(), xyz);
    }
  }
  // When it cannot be summoned it can only be attached.
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kRankEight);
  Group materials = board.Fill(me, LOCATION_MZONE, 3, {.level = 8});
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return c.IsSetCard(SET_PHOTON) && !c.IsType(TYPE_XYZ);
  });
  Card photon = board.Place(me, LOCATION_DECK, kPhoton);
  board.SpecialSummon(xyz, Which::kStandard).Choose(materials).Trigger(xyz).Resolve();
  EXPECT_EQ(photon.GetOverlayTarget(), xyz);
}

// Tributing another Xyz Monster, it negates every other face-up card on the field, the player's
// own included, until the End Phase.
TEST(Photon, TheRankEightTributesAnXyzToNegateTheField) {
  Board board;
  Card xyz = PlaceXyz(board, me, kRankEight, 3);
  Card tribute = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card other = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ | TYPE_EFFECT});
  Card own = board.Place(me, LOCATION_MZONE, {.type = TYPE_EFFECT});
  Card foe = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_EFFECT});
  board.Activate(xyz)
      .Choose(xyz.GetOverlayGroup())
      .Offering({tribute, other})
      .Choose({tribute})
      .Resolve();
  EXPECT_TRUE(tribute.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(foe.IsDisabled() && own.IsDisabled() && other.IsDisabled());
  EXPECT_FALSE(xyz.IsDisabled());
  EXPECT_EQ(xyz.GetOverlayCount(), 0);
  board.EndTurn().Resolve();
  EXPECT_FALSE(foe.IsDisabled());

  // Nothing else to negate: not offered.
  Board bare;
  Card lone = PlaceXyz(bare, me, kRankEight, 3);
  bare.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  EXPECT_FALSE(bare.CanActivate(lone));
}

// Tributed, the Fusion Monster brings back both of its materials, or none of them.
TEST(Photon, TheFusionRevivesItsMaterialsTogether) {
  Board board;
  Card poly = PlaceFusionSpell(board);
  Card fusion = board.Place(me, LOCATION_EXTRA, kFusion);
  Card a = board.Place(me, LOCATION_HAND, kPhoton);
  Card b = board.Place(me, LOCATION_HAND, kPhoton);
  board.Place(me, LOCATION_HAND, kLightFour);
  board.Activate(poly).Choose({a, b}).Resolve();
  ASSERT_TRUE(fusion.IsFusionSummoned());
  board.Activate(fusion).Resolve();
  EXPECT_TRUE(fusion.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(a.IsLocation(LOCATION_MZONE) && b.IsLocation(LOCATION_MZONE));

  Board gone;
  Card poly2 = PlaceFusionSpell(gone);
  Card fusion2 = gone.Place(me, LOCATION_EXTRA, kFusion);
  Card c = gone.Place(me, LOCATION_HAND, kPhoton);
  Card d = gone.Place(me, LOCATION_HAND, kPhoton);
  gone.Activate(poly2).Choose({c, d}).Resolve();
  gone.Activate(fusion2).Meanwhile([&] { Duel::Remove(c, POS_FACEUP, REASON_EFFECT); }).Resolve();
  EXPECT_TRUE(fusion2.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(d.IsLocation(LOCATION_GRAVE));

  // A material that left the Graveyard and came back is one no more: none comes back.
  Board again;
  Card poly6 = PlaceFusionSpell(again);
  Card fusion6 = again.Place(me, LOCATION_EXTRA, kFusion);
  Card k = again.Place(me, LOCATION_HAND, kPhoton);
  Card l = again.Place(me, LOCATION_HAND, kPhoton);
  again.Activate(poly6).Choose({k, l}).Resolve();
  again.Activate(fusion6)
      .Meanwhile([&] {
        Duel::Remove(k, POS_FACEUP, REASON_EFFECT);
        Duel::SendtoGrave(k, REASON_EFFECT);
      })
      .Resolve();
  ASSERT_TRUE(k.IsLocation(LOCATION_GRAVE));
  EXPECT_TRUE(l.IsLocation(LOCATION_GRAVE));

  // Banished from the Graveyard before its effect resolves, it still brings back the materials
  // that it had as the effect was activated.
  Board banished;
  Card poly5 = PlaceFusionSpell(banished);
  Card fusion5 = banished.Place(me, LOCATION_EXTRA, kFusion);
  Card i = banished.Place(me, LOCATION_HAND, kPhoton);
  Card j = banished.Place(me, LOCATION_HAND, kPhoton);
  banished.Activate(poly5).Choose({i, j}).Resolve();
  banished.Activate(fusion5)
      .Meanwhile([&] { Duel::Remove(fusion5, POS_FACEUP, REASON_EFFECT); })
      .Resolve();
  EXPECT_TRUE(fusion5.IsLocation(LOCATION_REMOVED));
  EXPECT_TRUE(i.IsLocation(LOCATION_MZONE) && j.IsLocation(LOCATION_MZONE));

  // It frees its own zone: with one other free, both come back.
  Board full;
  Card poly4 = PlaceFusionSpell(full);
  Card fusion4 = full.Place(me, LOCATION_EXTRA, kFusion);
  Card g = full.Place(me, LOCATION_HAND, kPhoton);
  Card h = full.Place(me, LOCATION_HAND, kPhoton);
  full.Activate(poly4).Choose({g, h}).InZone(0).Resolve();
  ASSERT_EQ(fusion4.GetSequence(), 0);
  full.Fill(me, LOCATION_MZONE, 3);
  full.Activate(fusion4).Resolve();
  EXPECT_TRUE(g.IsLocation(LOCATION_MZONE) && h.IsLocation(LOCATION_MZONE));

  Board spirit;
  Card poly3 = PlaceFusionSpell(spirit);
  Card fusion3 = spirit.Place(me, LOCATION_EXTRA, kFusion);
  Card e = spirit.Place(me, LOCATION_HAND, kPhoton);
  Card f = spirit.Place(me, LOCATION_HAND, kPhoton);
  spirit.Activate(poly3).Choose({e, f}).Resolve();
  spirit.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(spirit.CanActivate(fusion3));
  Card placed = spirit.Place(me, LOCATION_MZONE, kFusion);
  EXPECT_FALSE(spirit.CanActivate(placed));
}

// With a face-up Galaxy-Eyes dragon it may take any monster, face-down ones too; otherwise only a
// face-up Xyz Monster. One per turn, for 1000 Life Points, and only beside a Photon or Galaxy.
TEST(Photon, TheTakerTakesAnXyzOrAnyMonsterBesideTheDragon) {
  {
    Board board;
    Card taker = board.Place(me, LOCATION_HAND, kTaker);
    board.Place(me, LOCATION_MZONE, kGalaxy);
    Card xyz = board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ}, {.position = POS_FACEDOWN_DEFENSE});
    board.Activate(taker).Offering({xyz}).Resolve();
    EXPECT_TRUE(xyz.IsControler(me));
    EXPECT_EQ(Duel::GetLP(me), 7000);
    board.EndTurn().Resolve();
    EXPECT_TRUE(xyz.IsControler(me));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kTaker)));
  }
  {
    Board board;
    Card taker = board.Place(me, LOCATION_HAND, kTaker);
    board.Place(me, LOCATION_MZONE, CARD_GALAXYEYES_P_DRAGON);
    Card hidden = board.Place(opponent, LOCATION_MZONE, {}, {.position = POS_FACEDOWN_DEFENSE});
    board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
    board.Activate(taker).Choose({hidden}).Resolve();
    EXPECT_TRUE(hidden.IsControler(me));
    EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kTaker)));
  }
  Board board;
  Card taker = board.Place(me, LOCATION_HAND, kTaker);
  board.Place(me, LOCATION_MZONE, kLightFour);
  board.Place(opponent, LOCATION_MZONE, {.type = TYPE_XYZ});
  EXPECT_FALSE(board.CanActivate(taker));
  board.Place(me, LOCATION_MZONE, kPhoton, {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanActivate(taker));
}

// Two Tokens with their data and restrictions; the LIGHT lock is sworn in the cost.
TEST(Photon, TheTokenSpellMakesTwoLightTokensUnderALightLock) {
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTokens);
  // Only a monster with the Token's own data can be summoned.
  board.Affect(me, EFFECT_CANNOT_SPECIAL_SUMMON).SetTarget([](Effect, Card c) {
    return !(c.IsCode(kToken) && c.IsSetCard(SET_PHOTON) && c.IsRace(RACE_THUNDER) &&
             c.IsAttribute(ATTRIBUTE_LIGHT) && c.IsLevel(4) && c.GetAttack() == 2000 &&
             c.GetDefense() == 0);
  });
  board.Activate(spell).Resolve();
  Group tokens = Duel::GetMatchingGroup(Own(me, LOCATION_MZONE).Where([](Card c) {
    return c.IsCode(kToken) && c.IsPosition(POS_FACEUP_DEFENSE);
  }));
  ASSERT_EQ(tokens.size(), 2u);
  for (Card token : tokens) {
    EXPECT_TRUE(token.IsHasEffect(EFFECT_CANNOT_ATTACK));
    EXPECT_FALSE(token.IsCanBeSynchroMaterial());
  }
  Card mixed = board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK});
  EXPECT_FALSE(board.CanSummon(mixed));
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(me, mixed));
  Card hidden = board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_DARK},
                            {.position = POS_FACEDOWN_DEFENSE});
  EXPECT_FALSE(board.CanReposition(hidden));
  EXPECT_TRUE(board.CanSummon(board.Place(me, LOCATION_HAND, kLightFour)));
}

TEST(Photon, TheTokenSpellNeedsALightTurnTwoZonesAndNoSpirit) {
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTokens);
    board.Summon(board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK}))
        .Resolve();
    EXPECT_TRUE(board.CanActivate(spell)) << "a LIGHT monster of another Attribute too";
    board.SummonByEffect(board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK})).Resolve();
    EXPECT_FALSE(board.CanActivate(spell));
  }
  {
    Board board;
    Card spell = board.Place(me, LOCATION_HAND, kTokens);
    board.Fill(me, LOCATION_MZONE, 4);
    EXPECT_FALSE(board.CanActivate(spell));
  }
  Board board;
  Card spell = board.Place(me, LOCATION_HAND, kTokens);
  board.Affect(me, CARD_BLUEEYES_SPIRIT);
  EXPECT_FALSE(board.CanActivate(spell));
}

// A Level 4 LIGHT monster Special Summoned to the player's field calls it from the hand or the
// Graveyard; it is banished when it leaves, and the player is held to LIGHT Special Summons.
TEST(Photon, TheLevellerFollowsALevelFourLightMonster) {
  for (Location place : {LOCATION_HAND, LOCATION_GRAVE}) {
    Board board;
    Card leveller = board.Place(me, place, kLeveller);
    Card light = board.Place(me, LOCATION_HAND, kLightFour);
    board.SummonByEffect(light).Trigger(leveller).Resolve();
    EXPECT_TRUE(leveller.IsLocation(LOCATION_MZONE));
    EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
        me, board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK})));
    EXPECT_TRUE(Duel::IsPlayerCanSpecialSummon(
        me, board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_LIGHT | ATTRIBUTE_DARK})));
    board.Destroy(opponent, leveller).Resolve();
    EXPECT_TRUE(leveller.IsLocation(LOCATION_REMOVED));
  }
  // Near misses: another Level, another Attribute, the opponent's monster.
  for (auto [plain, player] : {std::pair{Plain{.attribute = ATTRIBUTE_LIGHT, .level = 3}, me},
                               {Plain{.attribute = ATTRIBUTE_DARK}, me},
                               {kLightFour, opponent}}) {
    Board board;
    Card leveller = board.Place(me, LOCATION_HAND, kLeveller);
    board.SummonByEffect(board.Place(player, LOCATION_HAND, plain))
        .NeverOffering(leveller)
        .Resolve();
  }
}

TEST(Photon, TheLevellerIsOncePerTurnByNameAndNotAfterADarkSummon) {
  {
    Board board;
    Card first = board.Place(me, LOCATION_HAND, kLeveller);
    Card second = board.Place(me, LOCATION_GRAVE, kLeveller);
    board.SummonByEffect(board.Place(me, LOCATION_HAND, kLightFour))
        .Decline(second)
        .Trigger(first)
        .Resolve();
    EXPECT_TRUE(first.IsLocation(LOCATION_MZONE));
    board.SummonByEffect(board.Place(me, LOCATION_HAND, kLightFour))
        .NeverOffering(second)
        .Resolve();
  }
  Board board;
  Card leveller = board.Place(me, LOCATION_HAND, kLeveller);
  board.SummonByEffect(board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK})).Resolve();
  board.SummonByEffect(board.Place(me, LOCATION_HAND, kLightFour))
      .NeverOffering(leveller)
      .Resolve();
}

// It and another Level 4 LIGHT monster become Level 8 until the End Phase; the lock outlives it.
TEST(Photon, TheLevellerMakesTwoMonstersLevelEight) {
  Board board;
  Card leveller = board.Place(me, LOCATION_MZONE, kLeveller);
  Card light = board.Place(me, LOCATION_MZONE, kLightFour);
  board.Place(me, LOCATION_MZONE, {.attribute = ATTRIBUTE_LIGHT, .level = 3});
  board.Place(me, LOCATION_MZONE, {.level = 4});
  board.Place(opponent, LOCATION_MZONE, kLightFour);
  board.Activate(leveller).Offering({light}).Choose({light}).Resolve();
  EXPECT_EQ(leveller.GetLevel(), 8);
  EXPECT_EQ(light.GetLevel(), 8);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_MZONE, kLeveller)));
  board.Destroy(opponent, leveller).Resolve();
  EXPECT_FALSE(Duel::IsPlayerCanSpecialSummon(
      me, board.Place(me, LOCATION_HAND, {.attribute = ATTRIBUTE_DARK})));
  board.EndTurn().Resolve();
  EXPECT_EQ(light.GetLevel(), 4);

  Board moved;
  Card other = moved.Place(me, LOCATION_MZONE, kLeveller);
  Card target = moved.Place(me, LOCATION_MZONE, kLightFour);
  moved.Activate(other)
      .Meanwhile([&] { Duel::ChangePosition(target, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(other.GetLevel(), 4);

  // Turned face-down itself, it changes neither Level.
  Board hidden;
  Card third = hidden.Place(me, LOCATION_MZONE, kLeveller);
  Card partner = hidden.Place(me, LOCATION_MZONE, kLightFour);
  hidden.Activate(third)
      .Meanwhile([&] { Duel::ChangePosition(third, POS_FACEDOWN_DEFENSE); })
      .Resolve();
  EXPECT_EQ(partner.GetLevel(), 4);

  // Once per turn by name: a second copy finds a Level 4 LIGHT target but cannot use it.
  Board twice;
  Card first = twice.Place(me, LOCATION_MZONE, kLeveller);
  Card second = twice.Place(me, LOCATION_MZONE, kLeveller);
  Card taken = twice.Place(me, LOCATION_MZONE, kLightFour);
  twice.Place(me, LOCATION_MZONE, kLightFour);
  twice.Activate(first).Choose({taken}).Resolve();
  EXPECT_EQ(taken.GetLevel(), 8);
  EXPECT_FALSE(twice.CanActivate(second));
}

// Summoned by its own effect when a Galaxy monster is attacked, it Xyz Summons a Galaxy Xyz Monster
// from the Galaxy monsters of the player, itself among them.
TEST(Photon, TheDefenderComesToAnAttackedGalaxyAndXyzSummons) {
  Board board({.turn_player = opponent});
  Card defender = board.Place(me, LOCATION_HAND, kDefender);
  Card galaxy = board.Place(me, LOCATION_MZONE, kGalaxy);
  Card xyz = PlaceGalaxyXyz(board);
  PlaceGalaxyXyz(board, SET_PHOTON);
  Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  board.Attack(attacker, galaxy)
      .Trigger(defender)
      .Trigger(defender)
      .Choose({galaxy, defender})
      .By(opponent)
      .No()
      .Resolve();
  EXPECT_TRUE(xyz.IsXyzSummoned());
  EXPECT_EQ(xyz.GetOverlayCount(), 2);

  Board plain({.turn_player = opponent});
  Card other = plain.Place(me, LOCATION_HAND, kDefender);
  Card warrior = plain.Place(me, LOCATION_MZONE, kLightFour);
  plain.Place(me, LOCATION_MZONE, kGalaxy);
  Card foe = plain.Place(opponent, LOCATION_MZONE, {.attack = 3000});
  plain.Attack(foe, warrior).NeverOffering(other).Resolve();

  // Summoned otherwise, it calls nothing.
  Board summoned;
  Card third = summoned.Place(me, LOCATION_HAND, kDefender);
  summoned.Place(me, LOCATION_MZONE, kGalaxy);
  PlaceGalaxyXyz(summoned);
  summoned.SummonByEffect(third).NeverOffering(third).Resolve();
}

// Its summon asks nothing more of the attacked Galaxy monster once the link is made: banished
// while the link waits, the Defender still comes. Sent from the hand meanwhile, the Defender is a
// new card where it went and stays there.
TEST(Photon, TheDefenderComesOnlyFromTheHandItWasIn) {
  struct Case {
    const char* what;
    bool defender_moves;
    bool summoned;
  };
  for (auto [what, defender_moves, summoned] : {Case{"the attacked Galaxy banished", false, true},
                                                {"the Defender discarded", true, false}}) {
    SCOPED_TRACE(what);
    Board board({.turn_player = opponent});
    Card defender = board.Place(me, LOCATION_HAND, kDefender);
    Card galaxy = board.Place(me, LOCATION_MZONE, kGalaxy);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 3000});
    Play play = board.Attack(attacker, galaxy).Trigger(defender).Meanwhile([&] {
      if (defender_moves) {
        Duel::SendtoGrave(defender, REASON_EFFECT | REASON_DISCARD);
      } else {
        Duel::Remove(galaxy, POS_FACEUP, REASON_EFFECT);
      }
    });
    if (summoned) (void)play.By(opponent).No();  // the attack is replayed, and called off
    play.Resolve();
    EXPECT_EQ(defender.IsLocation(LOCATION_MZONE), summoned);
    EXPECT_EQ(defender.IsLocation(LOCATION_GRAVE), !summoned);
    if (summoned) {
      EXPECT_EQ(defender.GetPosition(), POS_FACEUP_DEFENSE);
    }
  }
}

// On 1 Rank 8 Galaxy-Eyes Xyz Monster; it destroys a card, and it cannot be Xyz Material.
TEST(Photon, TheRankNineDestroysACard) {
  Board board;
  Card xyz = board.Place(me, LOCATION_EXTRA, kRankNine);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}, .level = 8});
  Card base = board.Place(me, LOCATION_MZONE,
                          {.type = TYPE_XYZ, .setcodes = {SET_GALAXY_EYES}, .level = 8});
  board.SpecialSummon(xyz, 0).Offering({base}).Choose({base}).Resolve();
  EXPECT_EQ(base.GetOverlayTarget(), xyz);
  EXPECT_FALSE(xyz.IsCanBeXyzMaterial());
  Card foe = board.Place(opponent, LOCATION_MZONE);
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(xyz, 1).Choose({foe}).Respond(watcher).Resolve();
  EXPECT_TRUE(foe.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  board.Attach(xyz);
  EXPECT_FALSE(board.CanActivate(xyz, 1)) << "once per turn";
}

// Xyz Summoned and destroyed by the opponent's effect or by the opponent's attacker, it revives the
// dragon it names, and declares it; destroyed by its own player, or placed without an Xyz
// Summon, it does not.
TEST(Photon, TheRankNineRevivesTheDragonWhenTheOpponentDestroysIt) {
  {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kRankNine);
    Card dragon = board.Place(me, LOCATION_GRAVE, kRevived);
    board.Destroy(opponent, xyz)
        .Trigger(xyz)
        .Choose({dragon})
        .Inspect([dragon] { ExpectDeclared(1, CATEGORY_SPECIAL_SUMMON, dragon, PLAYER_0); })
        .Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  }
  {
    Board board({.turn_player = opponent});
    Card xyz = board.Place(me, LOCATION_MZONE, kRankNine);
    Card dragon = board.Place(me, LOCATION_GRAVE, kRevived);
    Card attacker = board.Place(opponent, LOCATION_MZONE, {.attack = 5000});
    board.Attack(attacker, xyz).Trigger(xyz).Choose({dragon}).Resolve();
    EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
  }
  {
    Board board;
    Card xyz = board.Place(me, LOCATION_MZONE, kRankNine);
    board.Place(me, LOCATION_GRAVE, kRevived);
    board.Destroy(me, xyz).NeverOffering(xyz).Resolve();
  }
  Board board;
  Card xyz = board.Place(me, LOCATION_MZONE, kRankNine, {.summoned = SUMMON_TYPE_SPECIAL});
  board.Place(me, LOCATION_GRAVE, kRevived);
  board.Destroy(opponent, xyz).NeverOffering(xyz).Resolve();
}

// The opponent's attacker, one that I own, falls in the same battle: in my Graveyard it is mine
// again, but it attacked for the opponent, and the dragon comes back. Mine attacking it, it does
// not, whoever owns the attacked monster.
TEST(Photon, TheRankNineReadsTheSideTheAttackerFoughtFor) {
  for (bool theirs_attacks : {true, false}) {
    SCOPED_TRACE(theirs_attacks);
    Board board({.turn_player = theirs_attacks ? opponent : me});
    Card xyz = board.Place(me, LOCATION_MZONE, kRankNine);
    Card dragon = board.Place(me, LOCATION_GRAVE, kRevived);
    Card borrowed = board.Place(me, LOCATION_MZONE, {.attack = 4000, .defense = 4000});
    Duel::GetControl(borrowed, opponent);
    if (theirs_attacks) {
      board.Attack(borrowed, xyz).Trigger(xyz).Choose({dragon}).Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_MZONE));
    } else {
      board.Attack(xyz, borrowed).NeverOffering(xyz).Resolve();
      EXPECT_TRUE(dragon.IsLocation(LOCATION_GRAVE));
    }
    EXPECT_TRUE(xyz.IsLocation(LOCATION_GRAVE));
    EXPECT_TRUE(borrowed.IsLocation(LOCATION_GRAVE) && borrowed.IsControler(me));
  }
}

// From the hand it becomes material of a Photon or Galaxy Xyz Monster; summoned, it shuffles 5
// family cards of different names into the Deck and draws 2. One of the two per turn.
TEST(Photon, TheAttacherAttachesOrRecyclesFiveOncePerTurn) {
  Board board;
  Card attacher = board.Place(me, LOCATION_HAND, kAttacher);
  Card xyz = board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_PHOTON}});
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ});
  Card watcher = board.PlaceTargetWatcher(opponent);
  board.Activate(attacher).Offering({xyz}).Choose({xyz}).Respond(watcher).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8100) << "it targets";
  EXPECT_EQ(attacher.GetOverlayTarget(), xyz);
  Card second = board.Place(me, LOCATION_HAND, kAttacher);
  EXPECT_FALSE(board.CanActivate(second));
  for (Passcode code : {kRecoiler, kDoubler, kCopier, kTaker, kDrawer}) {
    board.Place(me, LOCATION_GRAVE, code);
  }
  board.Summon(second).NeverOffering(second).Resolve();

  // Gone from the hand before it resolves, it is not attached.
  Board gone;
  Card discarded = gone.Place(me, LOCATION_HAND, kAttacher);
  Card host = gone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  gone.Activate(discarded)
      .Meanwhile([&] { Duel::SendtoGrave(discarded, REASON_EFFECT); })
      .Resolve();
  EXPECT_EQ(host.GetOverlayCount(), 0);

  Board recycle;
  Card summoned = recycle.Place(me, LOCATION_HAND, kAttacher);
  Group five;
  for (Passcode code : {kRecoiler, kDoubler, kCopier, kTaker, kDrawer}) {
    five = five + recycle.Place(me, LOCATION_GRAVE, code);
  }
  int hand = Duel::GetFieldGroupCount(me, LOCATION_HAND);
  recycle.Summon(summoned).Trigger(summoned).Choose(five).Resolve();
  EXPECT_FALSE(five.IsExists([](Card c) { return c.IsLocation(LOCATION_GRAVE); }));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), hand - 1 + 2);

  // Four names only, a copy making the fifth card: not offered.
  Board short_of_names;
  Card other = short_of_names.Place(me, LOCATION_HAND, kAttacher);
  for (Passcode code : {kRecoiler, kDoubler, kCopier, kTaker, kTaker}) {
    short_of_names.Place(me, LOCATION_GRAVE, code);
  }
  short_of_names.Summon(other).NeverOffering(other).Resolve();
}

// Beside a Galaxy Xyz Monster: discard 1, draw 2, and the opponent's damage is halved, rounded
// down.
TEST(Photon, TheDrawerDrawsTwoAndHalvesTheOpponentsDamage) {
  Board board;
  Card drawer = board.Place(me, LOCATION_HAND, kDrawer);
  Card discarded = board.Place(me, LOCATION_HAND, kLightFour);
  board.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  board.Activate(drawer).Resolve();
  EXPECT_TRUE(discarded.IsLocation(LOCATION_GRAVE));
  EXPECT_EQ(Duel::GetFieldGroupCount(me, LOCATION_HAND), 2);
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1001, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500);
  EXPECT_FALSE(board.CanActivate(board.Place(me, LOCATION_HAND, kDrawer)));
  board.EndTurn().Resolve();
  board.Do(me, [](const Call&) { Duel::Damage(opponent, 1000, REASON_EFFECT); }).Resolve();
  EXPECT_EQ(Duel::GetLP(opponent), 8000 - 500 - 1000);

  Board bare;
  Card spell = bare.Place(me, LOCATION_HAND, kDrawer);
  bare.Place(me, LOCATION_HAND, kLightFour);
  bare.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_PHOTON}});
  bare.Place(me, LOCATION_MZONE, kGalaxy);
  EXPECT_FALSE(bare.CanActivate(spell));
  bare.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  EXPECT_TRUE(bare.CanActivate(spell));
  bare.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  Board thin({.deck = 1});
  Card few = thin.Place(me, LOCATION_HAND, kDrawer);
  thin.Place(me, LOCATION_HAND, kLightFour);
  thin.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  EXPECT_FALSE(thin.CanActivate(few)) << "the player cannot draw 2";
  Board alone;
  Card lone = alone.Place(me, LOCATION_HAND, kDrawer);
  alone.Place(me, LOCATION_MZONE, {.type = TYPE_XYZ, .setcodes = {SET_GALAXY}});
  EXPECT_FALSE(alone.CanActivate(lone)) << "nothing else to discard";
}

}  // namespace
